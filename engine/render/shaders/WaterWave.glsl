// A ring of ripples, "_curWaveDis" screen heights away from "_startPos" and fading over "_waveWidth" to either side.
#pragma name Effects/WaterWave
#include "ImageEffect.glsl"
#pragma float _distanceFactor 60
#pragma float _timeFactor -30
#pragma float _totalFactor 1
#pragma float _waveWidth 0.3
#pragma float _curWaveDis 0
#pragma vector _startPos 0.5 0.5 0 0

#ifdef FRAGMENT
uniform float _distanceFactor;
uniform float _timeFactor;
uniform float _totalFactor;
uniform float _waveWidth;
uniform float _curWaveDis;
uniform vec4 _startPos;

void main() {
    vec2 toHeights = vec2(_ScreenParams.x / _ScreenParams.y, 1.0);
    vec2 away = (uv - _startPos.xy) * toHeights;
    float radius = max(length(away), 1e-5);
    float ring = clamp(1.0 - abs(_curWaveDis - radius) / max(_waveWidth, 1e-5), 0.0, 1.0);
    float swell = sin(radius * _distanceFactor + _Time.y * _timeFactor) * _totalFactor * 0.01;
    o_Color = texture(_MainTex, uv + away / radius * swell * ring / toHeights);
}
#endif
