// The default of images: texture times vertex colour.
#pragma name UI/Default

#include "UISurface.glsl"

#ifdef FRAGMENT
vec4 Shade(vec4 texel) { return texel * tint; }
#endif
