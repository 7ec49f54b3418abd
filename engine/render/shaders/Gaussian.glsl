// The blurs' kernel: seven samples of "_MainTex" along a line.
#include "ImageEffect.glsl"

#ifdef FRAGMENT
// `spacing` is the distance between two samples, in texels.
vec4 Gaussian(vec2 spacing) {
    const float weights[4] = float[](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, uv) * weights[0];
    for (int i = 1; i < 4; ++i) {
        vec2 offset = spacing * _MainTex_TexelSize.xy * float(i);
        sum += (texture(_MainTex, uv + offset) + texture(_MainTex, uv - offset)) * weights[i];
    }
    return sum;
}
#endif
