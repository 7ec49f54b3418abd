// An opaque surface that sinks into "_FogColor" from the height "_FogMax" down to "_FogMin", in the world or in the
// object's space. The engine has no distance fog, so "_STANDARD_FOG" and "_OVERRIDE_FOG_COLOR" change nothing.
#pragma name Map/HeightFog
#pragma nobatch
#pragma texture _MainTex
#pragma vector _Color 1 1 1 1
#pragma vector _FogColor 1 1 1 1
#pragma float _FogRelativeWorldOrLocal 1
#pragma float _FogMin -5
#pragma float _FogMax 1
#pragma float _FogFalloff 1
#pragma float _ANIMATION 0
#pragma float _FogWaveSpeedX 0
#pragma float _FogWaveSpeedZ 0
#pragma float _FogWaveAmplitudeX 0
#pragma float _FogWaveAmplitudeZ 0
#pragma float _FogWaveFreqX 0
#pragma float _FogWaveFreqZ 0

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _FogColor;
uniform float _FogRelativeWorldOrLocal;
uniform float _FogMin;
uniform float _FogMax;
uniform float _FogFalloff;
uniform float _ANIMATION;
uniform float _FogWaveSpeedX;
uniform float _FogWaveSpeedZ;
uniform float _FogWaveAmplitudeX;
uniform float _FogWaveAmplitudeZ;
uniform float _FogWaveFreqX;
uniform float _FogWaveFreqZ;

varying vec2 uv;
varying vec3 place;

#ifdef VERTEX
void main() {
    uv = TransformUv(a_Uv0.xy, _MainTex_ST);
    place = mix(a_Position, ObjectToWorld(a_Position).xyz, _FogRelativeWorldOrLocal);
    gl_Position = ObjectToClip(a_Position);
}
#else
void main() {
    vec2 phase = place.xz * vec2(_FogWaveFreqX, _FogWaveFreqZ) + _Time.y * vec2(_FogWaveSpeedX, _FogWaveSpeedZ);
    float height = place.y + _ANIMATION * dot(sin(phase), vec2(_FogWaveAmplitudeX, _FogWaveAmplitudeZ));
    float depth = clamp((_FogMax - height) / max(_FogMax - _FogMin, 1e-5), 0.0, 1.0);
    float fog = pow(depth, max(_FogFalloff, 1e-3)) * _FogColor.a;
    o_Color = vec4(mix((texture(_MainTex, uv) * _Color).rgb, _FogColor.rgb, fog), 1.0);
}
#endif
