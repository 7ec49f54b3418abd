// Pass 0 averages four texels, for a smaller target; pass 1 blurs up and down, pass 2 across.
#pragma name Custom/RapidBlurEffect
#include "Gaussian.glsl"
#pragma float _DownSampleValue 0
#pragma pass
#pragma pass
#pragma pass

#ifdef FRAGMENT
uniform float _DownSampleValue;

vec4 Corner(float x, float y) { return texture(_MainTex, uv + vec2(x, y) * _MainTex_TexelSize.xy); }

void main() {
#if PASS == 0
    o_Color = (Corner(-0.5, -0.5) + Corner(0.5, -0.5) + Corner(-0.5, 0.5) + Corner(0.5, 0.5)) / 4.0;
#else
    o_Color = Gaussian(PASS == 1 ? vec2(0.0, _DownSampleValue) : vec2(_DownSampleValue, 0.0));
#endif
}
#endif
