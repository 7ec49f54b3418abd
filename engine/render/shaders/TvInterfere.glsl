// Bad reception: torn rows, split colours, scan lines and snow, all in proportion to "_Gain".
#pragma name Effects/TvInterfere
#include "ImageEffect.glsl"
#pragma float _Gain 0

#ifdef FRAGMENT
uniform float _Gain;

float Noise(vec2 seed) { return fract(sin(dot(seed, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
    float moment = fract(_Time.y);
    float tear = (Noise(vec2(floor(uv.y * 40.0), moment)) - 0.5) * 0.06 * _Gain;
    vec2 from = uv + vec2(tear, 0.0);
    vec2 split = vec2(0.008 * _Gain, 0.0);
    o_Color = texture(_MainTex, from);
    o_Color.r = texture(_MainTex, from + split).r;
    o_Color.b = texture(_MainTex, from - split).b;
    o_Color.rgb *= 1.0 - 0.2 * _Gain * mod(floor(gl_FragCoord.y / 2.0), 2.0);
    o_Color.rgb += (Noise(uv + moment) - 0.5) * 0.25 * _Gain;
}
#endif
