// The body of the unlit shaders: texture times vertex colour times "_Color", blended towards "_FillColor" by
// "_FillPhase" for hit flashes.
#pragma texture _MainTex
#pragma vector _Color 1 1 1 1
#pragma vector _FillColor 1 1 1 1
#pragma float _FillPhase 0

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _FillColor;
uniform float _FillPhase;

varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX
void main() {
    uv = TransformUv(a_Uv0.xy, _MainTex_ST);
    tint = a_Color * _Color;
    gl_Position = ObjectToClip(a_Position);
}
#else
void main() {
    o_Color = texture(_MainTex, uv) * tint;
    o_Color.rgb = mix(o_Color.rgb, _FillColor.rgb, _FillPhase);
#ifdef OPAQUE
    o_Color.a = 1.0;
#endif
}
#endif
