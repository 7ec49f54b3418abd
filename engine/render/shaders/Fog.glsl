// Fog patches, the ground fog and the full-view quad: "_Color", as dense as the red vertex colour times the texture's
// red and alpha. So the texture may be a soft blob, or the picture that a camera took of grey patches.
#pragma name Map/Fog
#pragma queue 3100
#pragma texture _MainTex
#pragma vector _Color 1 1 1 1
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

varying vec2 uv;
varying float density;

#ifdef VERTEX
void main() {
    uv = TransformUv(a_Uv0.xy, _MainTex_ST);
    density = a_Color.r;
    gl_Position = ObjectToClip(a_Position);
}
#else
void main() {
    vec4 texel = texture(_MainTex, uv);
    o_Color = vec4(_Color.rgb, _Color.a * density * texel.r * texel.a);
}
#endif
