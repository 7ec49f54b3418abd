// The body of the two gray shaders: the brightness of what the default shader would show.
#include "UISurface.glsl"

#ifdef FRAGMENT
vec4 Shade(vec4 texel) {
    vec4 color = texel * tint;
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
#endif
