// The default of sprite and particle renderers and of immediate lines: texture times vertex colour times tint.
#pragma name Sprites/Default
#pragma queue 3000
#pragma texture _MainTex
#pragma texture _AlphaTex
#pragma vector _Color 1 1 1 1
#pragma vector _ClipRect -1e9 -1e9 1e9 1e9
#pragma float _SrcBlend 5
#pragma float _DstBlend 10
#pragma float _Cull 0
#pragma float _ZWrite 0
#pragma float _EnableExternalAlpha 0
#pragma blend _SrcBlend _DstBlend
#pragma cull _Cull
#pragma zwrite _ZWrite

uniform sampler2D _MainTex;
uniform sampler2D _AlphaTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform float _EnableExternalAlpha;

varying vec2 uv;
varying vec4 tint;
varying vec2 worldPoint;

#ifdef VERTEX
void main() {
    uv = TransformUv(a_Uv0.xy, _MainTex_ST);
    tint = a_Color * _Color;
    worldPoint = ObjectToWorld(a_Position).xy;
    gl_Position = ObjectToClip(a_Position);
}
#else
void main() {
    vec4 texel = texture(_MainTex, uv);
    if (_EnableExternalAlpha > 0.5) texel.a = texture(_AlphaTex, uv).r;
    o_Color = texel * tint;
    o_Color.a *= InsideRect(worldPoint, _ClipRect);
}
#endif
