// A route on the map. The texture repeats along u whatever its wrap mode; the second UV set's x scales the alpha.
#pragma name Map/MarchLine
#pragma queue 3000
#pragma texture _MainTex
#pragma vector _Color 1 1 1 1
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

uniform sampler2D _MainTex;
uniform vec4 _Color;

varying vec2 uv;
varying float fade;

#ifdef VERTEX
void main() {
    uv = a_Uv0.xy;
    fade = a_Uv1.x;
    gl_Position = ObjectToClip(a_Position);
}
#else
void main() {
    o_Color = texture(_MainTex, vec2(fract(uv.x), uv.y)) * _Color;
    o_Color.a *= fade;
}
#endif
