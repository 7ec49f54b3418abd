// The state and the vertex stage of a shader that is drawn with Graphics::Blit. It leaves the fragment stage's main().
#pragma texture _MainTex
#pragma cull Off
#pragma ztest Always
#pragma zwrite Off

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;  // (1 / width, 1 / height, width, height)

varying vec2 uv;

#ifdef VERTEX
void main() {
    uv = a_Uv0.xy;
    gl_Position = ObjectToClip(a_Position);
}
#endif
