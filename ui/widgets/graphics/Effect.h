#pragma once

#include <vector>

#include "engine/ui/mesh/MeshBuilder.h"
#include "ui/widgets/Pools.h"

// The vertex effects of text. They see a mesh as its triangle stream, in which a glyph is six vertices: top left, top
// right, bottom right, bottom right, bottom left, top left. `start` counts in that stream.

namespace zorva::ui {

/// Outlines for "UI/TextOutline": each glyph's quad is enlarged, and the shader draws into the margin. It gets the
/// width in uv0.z, the glyph's rectangle of the atlas in uv1 and the colour in uv2.
struct OutlineEx {
    /// Multiplies every outline's width.
    static inline float WIDTH_RATE = 1;

    /// Sets it to the scale at which the design screen fits the real one.
    static void UpdateOutlineWidthRate();
    static void ModifyMesh(engine::MeshBuilder& vh, float width, engine::Color color, int start);
};

/// The shadows, outlines and gradients that a rich text's effect asks for.
struct Effect {
    static void Shadow(engine::MeshBuilder& vh, int start, engine::Color effectColor, engine::Vector2 effectDistance);
    /// The width is the distance's x.
    static void Outline(engine::MeshBuilder& vh, int start, engine::Color effectColor, engine::Vector2 effectDistance,
                        float fontSizeRate);
    /// Replaces the colour of every glyph.
    static void Gradient(engine::MeshBuilder& vh, engine::Color topColor, engine::Color bottomColor);
    static void GradientShadow(engine::MeshBuilder& vh, int start, engine::Color effectColor,
                               engine::Vector2 effectDistance, engine::Color topColor, engine::Color bottomColor);
    static void GradientOutLine(engine::MeshBuilder& vh, int start, engine::Color effectColor,
                                engine::Vector2 effectDistance, engine::Color topColor, engine::Color bottomColor,
                                float fontSizeRate);

    /// Turns the triangles in [start, end) into shadows, and appends the originals so that they are drawn on top.
    static void ApplyShadow(std::vector<engine::Vertex>& verts, engine::Color32 color, int start, int end, float x,
                            float y);
};

/// Lets `edit` change the triangle stream of a mesh. A stream that has grown past the mesh's limit keeps its first
/// whole glyphs (six vertices each).
template <class Edit>
void EditTriangleStream(engine::MeshBuilder& mesh, Edit edit) {
    constexpr size_t PerGlyph = 6;
    const PooledList<engine::Vertex> stream;
    mesh.GetTriangleStream(*stream);
    edit(*stream);
    mesh.Clear();
    if (const auto room = static_cast<size_t>(mesh.GetLimit()); stream->size() > room) {
        stream->resize(room / PerGlyph * PerGlyph);
        mesh.MarkCut();
    }
    mesh.AddTriangleStream(*stream);
}

}  // namespace zorva::ui
