// The body of the two HSV shaders. uv1 holds a turn of the hue (0 and 1 leave it as it is) and factors for the
// saturation, the value and the alpha.
#include "UISurface.glsl"

#ifdef FRAGMENT
vec3 ToHsv(vec3 color) {
    float value = max(color.r, max(color.g, color.b));
    float chroma = value - min(color.r, min(color.g, color.b));
    if (chroma <= 0.0) return vec3(0.0, 0.0, value);
    float sextant = value == color.r   ? (color.g - color.b) / chroma
                    : value == color.g ? (color.b - color.r) / chroma + 2.0
                                       : (color.r - color.g) / chroma + 4.0;
    return vec3(sextant / 6.0, chroma / value, value);
}

vec3 ToRgb(vec3 hsv) {
    vec3 sextants = mod(vec3(5.0, 3.0, 1.0) + hsv.x * 6.0, 6.0);
    return hsv.z * (1.0 - hsv.y * clamp(min(sextants, 4.0 - sextants), 0.0, 1.0));
}

vec4 Shade(vec4 texel) {
    vec3 hsv = ToHsv(texel.rgb);
    vec3 adjusted = vec3(hsv.x + uv1.x, clamp(hsv.yz * uv1.yz, 0.0, 1.0));
    return vec4(ToRgb(adjusted), texel.a * uv1.w) * tint;
}
#endif
