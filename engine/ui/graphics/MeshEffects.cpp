/*
 * Adds recoloured, shifted copies of a graphic's mesh behind it, one for a shadow and four for an
 * outline. A changed setting marks the graphic's vertices dirty, and the rebuild that follows runs
 * `ModifyMesh` on the new mesh.
 */
#include "engine/ui/graphics/MeshEffects.h"

#include <algorithm>
#include <array>

#include "base/TypeBuilder.h"
#include "core/collections/ReleaseSlack.h"
#include "engine/ui/mesh/MeshBuilder.h"

namespace zorva::engine {
namespace {

/// The vertices of one quad in a triangle stream.
constexpr size_t QuadStream = 6;

}  // namespace

void BaseMeshEffect::RebuildGraphic() {
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color value) {
    if (Assign(effectColor, value)) RebuildGraphic();
}

void Shadow::SetEffectDistance(Vector2 value) {
    if (Assign(effectDistance, value)) RebuildGraphic();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    if (Assign(useGraphicAlpha, value)) RebuildGraphic();
}

void Shadow::ModifyMesh(MeshBuilder& mesh) {
    AddCopiesBehind(mesh, std::array{effectDistance});
}

void Shadow::AddCopiesBehind(MeshBuilder& mesh, std::span<const Vector2> offsets) const {
    // Static to reuse its memory between calls, so all effects share it and calls must not
    // overlap.
    static std::vector<Vertex> original;
    mesh.GetTriangleStream(original);
    mesh.Clear();
    // Past the bound the mesh keeps its start with every copy, as whole quads, rather than copies without the glyphs.
    const size_t room = static_cast<size_t>(mesh.GetRoom()) / (offsets.size() + 1) / QuadStream * QuadStream;
    const std::span kept = std::span<const Vertex>(original).first(std::min(original.size(), room));
    // The copies go in first and the unshifted mesh last, which puts it on top.
    for (const Vector2 offset : offsets) {
        mesh.AddTriangleStream(kept);
        for (Vertex& vertex : mesh.GetVertices().last(kept.size())) {
            vertex.position += Vector3(offset);
            // An effect alpha of 0.5 over a vertex alpha of 0.5 gives 0.25, or stays 0.5 when
            // `useGraphicAlpha` is off.
            vertex.color = effectColor.WithAlpha(effectColor.a * (useGraphicAlpha ? Color(vertex.color).a : 1));
        }
    }
    mesh.AddTriangleStream(kept);
    if (kept.size() < original.size()) mesh.MarkCut();
    // A long text's copy goes when a shorter one is drawn, as the text's own memory does.
    ReleaseSlack(original, std::max(original.size(), MeshBounds::KeptVertices));
}

void Outline::ModifyMesh(MeshBuilder& mesh) {
    const auto [x, y] = GetEffectDistance();
    // The signs of the distance do not matter: (1, -1) and (1, 1) give the same four corners. With
    // the original that makes the five of `GetGrowth`.
    AddCopiesBehind(mesh, std::array{Vector2(x, y), Vector2(x, -y), Vector2(-x, y), Vector2(-x, -y)});
}

void BaseMeshEffect::Describe(TypeBuilder<BaseMeshEffect>& type) {
    type.Base<UIBehaviour>();
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
    type.Base<BaseMeshEffect>()
        .Property("effectColor", &Shadow::GetEffectColor, &Shadow::SetEffectColor)
        .Stored()
        .Property("effectDistance", &Shadow::GetEffectDistance, &Shadow::SetEffectDistance)
        .Stored()
        .Property("useGraphicAlpha", &Shadow::GetUseGraphicAlpha, &Shadow::SetUseGraphicAlpha)
        .Stored();
}

void Outline::Describe(TypeBuilder<Outline>& type) {
    type.Base<Shadow>();
}

}  // namespace zorva::engine
