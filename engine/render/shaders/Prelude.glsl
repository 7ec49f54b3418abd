// Put in front of every shader, once with VERTEX and once with FRAGMENT defined. A shader's own file adds
// "#pragma" lines that name it and state its properties, keywords and passes: see docs/rendering.md.

precision highp float;
precision highp int;

uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform vec4 _Time;          // (t / 20, t, 2t, 3t) of the scaled time t
uniform vec4 _ScreenParams;  // (width, height, 1 / width, 1 / height) of the target

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Tangent;
layout(location = 3) in vec4 a_MeshColor;
layout(location = 4) in vec4 a_Uv0;
layout(location = 5) in vec4 a_Uv1;
layout(location = 6) in vec4 a_Uv2;
layout(location = 7) in vec4 a_Uv3;

uniform vec4 u_Tint;
#define a_Color (a_MeshColor * u_Tint)

vec4 ObjectToWorld(vec3 position) { return u_Model * vec4(position, 1.0); }
vec4 ObjectToClip(vec3 position) { return u_ViewProjection * ObjectToWorld(position); }
#else
#define varying in
out vec4 o_Color;
#endif

// Applies a texture's scale and offset, which a shader declares as "uniform vec4 <texture>_ST".
vec2 TransformUv(vec2 uv, vec4 scaleAndOffset) { return uv * scaleAndOffset.xy + scaleAndOffset.zw; }

// 1 inside the rectangle (xMin, yMin, xMax, yMax), else 0.
float InsideRect(vec2 point, vec4 rect) {
    vec2 inside = step(rect.xy, point) * step(point, rect.zw);
    return inside.x * inside.y;
}
