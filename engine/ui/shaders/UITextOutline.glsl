// The default of text. A quad with an outline has been enlarged around its glyph and carries the outline's width in
// uv0.z (canvas units), the glyph's rectangle in the atlas in uv1 and the outline's colour in uv2.
#pragma name UI/TextOutline

#include "UISurface.glsl"

#ifdef FRAGMENT
const int Directions = 12;

// The enlarged quad reaches into other glyphs of the atlas, which must not show.
float Coverage(vec2 uv) { return textureLod(_MainTex, uv, 0.0).a * InsideRect(uv, uv1); }

vec4 Shade(vec4 texel) {
    // Derivatives are undefined inside a branch, so they come first.
    vec2 uvPerPixel = vec2(length(vec2(dFdx(uv0.x), dFdy(uv0.x))), length(vec2(dFdx(uv0.y), dFdy(uv0.y))));
    float unitsPerPixel = length(dFdx(canvasPoint));
    if (uv0.z <= 0.0 || uv2.a <= 0.0) return texel * tint;

    // An underline samples a single point, and so has no glyph to draw around.
    if (uv1.z <= uv1.x) return texel * tint;

    vec2 reach = uv0.z * uvPerPixel / unitsPerPixel;
    float around = 0.0;
    for (int i = 0; i < Directions; ++i) {
        float angle = 6.2831853 * float(i) / float(Directions);
        vec2 offset = reach * vec2(cos(angle), sin(angle));
        around += Coverage(uv0.xy + offset) + Coverage(uv0.xy + offset * 0.5);
    }
    float glyph = Coverage(uv0.xy);
    float outline = min(around * 0.5, 1.0) * uv2.a * (1.0 - glyph);
    float alpha = glyph + outline;
    return vec4((tint.rgb * glyph + uv2.rgb * outline) / max(alpha, 1e-4), alpha * tint.a);
}
#endif
