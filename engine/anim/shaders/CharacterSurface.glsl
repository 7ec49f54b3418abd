// The body of the character shaders. "_Color" is for hit flashes; with "_IsReceiveLight" at 0 the character stands out
// at full brightness. The including file defines Pose(), which gives the matrix that moves this vertex.
#pragma texture _MainTex
#pragma vector _Color 1 1 1 1
#pragma float _IsReceiveLight 1

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _IsReceiveLight;

varying vec2 uv;
varying vec3 tint;

#include "Lighting.glsl"

#ifdef VERTEX
void main() {
    mat4 pose = Pose();
    vec3 light = DiffuseLight(mat3(u_Model) * (mat3(pose) * a_Normal));
    uv = TransformUv(a_Uv0.xy, _MainTex_ST);
    tint = a_Color.rgb * _Color.rgb * mix(vec3(1.0), light, _IsReceiveLight);
    gl_Position = ObjectToClip((pose * vec4(a_Position, 1.0)).xyz);
}
#else
void main() {
    o_Color = vec4(texture(_MainTex, uv).rgb * tint, 1.0);
}
#endif
