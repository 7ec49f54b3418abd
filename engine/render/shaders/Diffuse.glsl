// An opaque surface under the ambient light and the brightest directional light.
#pragma name Lit/Diffuse
#pragma texture _MainTex
#pragma vector _Color 1 1 1 1

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

varying vec2 uv;
varying vec3 normal;
varying vec3 tint;

#include "Lighting.glsl"

#ifdef VERTEX
void main() {
    uv = TransformUv(a_Uv0.xy, _MainTex_ST);
    normal = mat3(u_Model) * a_Normal;
    tint = a_Color.rgb * _Color.rgb;
    gl_Position = ObjectToClip(a_Position);
}
#else
void main() {
    o_Color = vec4(texture(_MainTex, uv).rgb * tint * DiffuseLight(normal), 1.0);
}
#endif
