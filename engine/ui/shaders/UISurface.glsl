// The body of the canvas shaders. A shader includes it and then defines, for the fragment stage,
// "vec4 Shade(vec4 texel)": the pixel's colour from its texel, "tint" and the UV sets.
// The canvas sets the two textures and "_ClipRect", which is in the root canvas's space.
#pragma queue 3000
#pragma texture _MainTex
#pragma texture _AlphaTex
#pragma vector _Color 1 1 1 1
#pragma vector _ClipRect -1e9 -1e9 1e9 1e9
#pragma float _EnableExternalAlpha 0
#pragma float _AlphaCutoff 0
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

uniform sampler2D _MainTex;
uniform sampler2D _AlphaTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform float _EnableExternalAlpha;
uniform float _AlphaCutoff;  // Above 0 while a mask writes its shape.

varying vec4 uv0;
varying vec4 uv1;
varying vec4 uv2;
varying vec4 tint;
varying vec2 canvasPoint;

#ifdef VERTEX
void main() {
    uv0 = a_Uv0;
    uv1 = a_Uv1;
    uv2 = a_Uv2;
    tint = a_Color * _Color;
    canvasPoint = a_Position.xy;
    gl_Position = ObjectToClip(a_Position);
}
#else
vec4 Shade(vec4 texel);

void main() {
    vec4 texel = texture(_MainTex, uv0.xy);
    if (_EnableExternalAlpha > 0.5) texel.a = texture(_AlphaTex, uv0.xy).r;
    o_Color = Shade(texel);
    o_Color.a *= InsideRect(canvasPoint, _ClipRect);
    if (o_Color.a < _AlphaCutoff) discard;
}
#endif
