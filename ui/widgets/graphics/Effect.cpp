/*
 * Rewrites the triangle stream of a text mesh to add outlines, shadows and gradients. An outline
 * changes the vertices in place, a shadow adds a second copy of each and so has to watch the
 * mesh's limit, and a gradient rebuilds the mesh quad by quad. The combined effects run the
 * gradient first, because it recolours whatever glyphs it finds and would otherwise paint over the
 * shadows.
 */
#include "ui/widgets/graphics/Effect.h"

#include <array>
#include <cmath>

#include "engine/device/Screen.h"
#include "ui/widgets/DesignScreen.h"

namespace zorva::ui {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector4;
using engine::Vertex;

namespace {

constexpr size_t VerticesPerGlyph = 6;

Vector2 PointOf(const Vertex& vertex) {
    return {vertex.position.x, vertex.position.y};
}

Vector2 UvOf(const Vertex& vertex) {
    return vertex.uv0.XY();
}

/// The least x and y, then the greatest. Either triangle of a quad spans all of it.
Vector4 BoxOf(std::span<const Vertex> corners, Vector2 (*read)(const Vertex&)) {
    Vector2 min = read(corners.front());
    Vector2 max = min;
    for (const Vertex& corner : corners) {
        min = Vector2::Min(min, read(corner));
        max = Vector2::Max(max, read(corner));
    }
    return {min.x, min.y, max.x, max.y};
}

/// A side of a glyph's quad, on the screen and in the atlas.
struct Edge {
    Edge(const Vertex& from, const Vertex& to) : step(PointOf(to) - PointOf(from)), uvStep(to.uv0 - from.uv0) {}

    float Flatness() const { return std::abs(step.Normalized().x); }

    /// How the UVs change for a unit along the axis. Those of an empty quad, such as a space's, don't.
    Vector4 UvPerUnit(int axis) const {
        const float length = step.Magnitude();
        // The length has no sign, so the step's direction supplies it: an edge that runs 10 units
        // left while u falls by 0.1 gives -0.1 / -10 = 0.01 for each unit to the right.
        return length > 0 ? uvStep / (step[axis] > 0 ? length : -length) : Vector4::Zero;
    }

    Vector2 step;
    Vector4 uvStep;
};

void Enlarge(std::span<Vertex> triangle, float width, Color color) {
    const Vector4 box = BoxOf(triangle, PointOf);
    const Vector2 center = (box.XY() + box.ZW()) / 2;
    const Vector4 glyphRect = BoxOf(triangle, UvOf);
    // The box and both edges are taken before the loop, which moves the very corners that they are
    // measured from.
    Edge across(triangle[0], triangle[1]);
    Edge upright(triangle[1], triangle[2]);
    // Both triangles of an upright glyph begin with their flat edge; the swap serves quads that
    // are turned on the screen.
    if (across.Flatness() <= upright.Flatness()) std::swap(across, upright);

    for (Vertex& corner : triangle) {
        const Vector2 outwards(corner.position.x > center.x ? width : -width,
                               corner.position.y > center.y ? width : -width);
        corner.position += engine::Vector3(outwards);
        // The UVs move outwards at the glyph's own rate, so that the glyph keeps its size inside
        // the larger quad.
        corner.uv0 += across.UvPerUnit(0) * outwards.x + upright.UvPerUnit(1) * outwards.y;
        corner.uv0.z = width;
        corner.uv1 = glyphRect;
        corner.uv2 = width > 0 ? color.ToVector4() : Vector4::Zero;
    }
}

}  // namespace

void OutlineEx::UpdateOutlineWidthRate() {
    const Vector2 scale = engine::Screen::GetSize() / DesignScreenSize;
    // The smaller ratio fits both ways: a screen 2 times as wide and 1.5 times as high as the
    // design gives 1.5.
    WIDTH_RATE = std::min(scale.x, scale.y);
}

void OutlineEx::ModifyMesh(MeshBuilder& vh, float width, Color color, int start) {
    EditTriangleStream(vh, [&](std::span<Vertex> stream) {
        for (size_t i = std::max(start, 0); i + 3 <= stream.size(); i += 3)
            Enlarge(stream.subspan(i, 3), WIDTH_RATE * width, color);
    });
}

void Effect::Shadow(MeshBuilder& vh, int start, Color effectColor, Vector2 effectDistance) {
    const auto bound = static_cast<size_t>(vh.GetLimit());
    EditTriangleStream(vh, [&](std::vector<Vertex>& stream) {
        // Past the mesh's bound the start of the run keeps its shadows, as whole glyphs, rather than the shadows losing
        // their glyphs.
        const auto from = static_cast<size_t>(std::max(start, 0));
        // Shadowing n vertices from `from` on makes 2n - from. With a bound of 100 and 60 vertices
        // from 0 that is 120, so the stream is cut to 50 / 6 * 6 = 48, which grow to 96.
        if (from < bound && from < stream.size() && 2 * stream.size() - from > bound) {
            stream.resize(from + (bound - from) / 2 / VerticesPerGlyph * VerticesPerGlyph);
            vh.MarkCut();
        }
        ApplyShadow(stream, effectColor, start, static_cast<int>(stream.size()), effectDistance.x, effectDistance.y);
    });
}

void Effect::ApplyShadow(std::vector<Vertex>& verts, engine::Color32 color, int start, int end, float x, float y) {
    if (start >= end) return;
    CheckIndex(start, verts.size());
    CheckIndex(end - 1, verts.size());
    Vector4 glyphRect;
    for (int i = start; i < end; ++i) {
        // Taken at the first vertex of each triangle, before the loop changes it. The span is made
        // anew because push_back may move the vertices.
        if ((i - start) % 3 == 0) glyphRect = BoxOf(std::span(verts).subspan(i, std::min(3, end - i)), UvOf);
        const Vertex original = verts[i];
        verts.push_back(original);
        // Bound only after push_back, which could leave an earlier reference dangling.
        Vertex& shadow = verts[i];
        shadow.position += engine::Vector3(x, y, 0);
        // The alphas multiply, so that the shadow fades with its text: 128 on 128 gives 128 * 128
        // / 255 = 64.
        shadow.color = {color.r, color.g, color.b, static_cast<uint8_t>(color.a * original.color.a / 255)};
        shadow.uv1 = glyphRect;
    }
}

void Effect::Outline(MeshBuilder& vh, int start, Color effectColor, Vector2 effectDistance, float fontSizeRate) {
    OutlineEx::ModifyMesh(vh, effectDistance.x * fontSizeRate, effectColor, start);
}

void Effect::Gradient(MeshBuilder& vh, Color topColor, Color bottomColor) {
    const PooledList<Vertex> stream;
    vh.GetTriangleStream(*stream);
    if (stream->empty()) return;
    vh.Clear();
    for (size_t i = 0; i + VerticesPerGlyph <= stream->size(); i += VerticesPerGlyph) {
        const std::span glyph = std::span(*stream).subspan(i, VerticesPerGlyph);
        // Leaves out 3 and 5, which repeat the bottom right and top left corners.
        std::array quad{glyph[0], glyph[1], glyph[2], glyph[4]};
        quad[0].color = quad[1].color = topColor;
        quad[2].color = quad[3].color = bottomColor;
        vh.AddQuad(quad);
    }
}

void Effect::GradientShadow(MeshBuilder& vh, int start, Color effectColor, Vector2 effectDistance, Color topColor,
                            Color bottomColor) {
    Gradient(vh, topColor, bottomColor);
    Shadow(vh, start, effectColor, effectDistance);
}

void Effect::GradientOutLine(MeshBuilder& vh, int start, Color effectColor, Vector2 effectDistance, Color topColor,
                             Color bottomColor, float fontSizeRate) {
    Gradient(vh, topColor, bottomColor);
    Outline(vh, start, effectColor, effectDistance, fontSizeRate);
}

}  // namespace zorva::ui
