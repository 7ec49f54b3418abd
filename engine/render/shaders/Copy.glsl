#pragma name Hidden/Copy

#include "ImageEffect.glsl"

#ifdef FRAGMENT
void main() { o_Color = texture(_MainTex, uv); }
#endif
