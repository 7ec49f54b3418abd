/*
 * Keeps a renderer's own copy of its geometry, along with the material, textures and colour to
 * draw it with. Changes to these raise the renderer's version, whereas the graphic, mask role and
 * maskability raise the structure version in CanvasSystem, which makes canvases collect their
 * items anew. Except for geometry, a value equal to the present one changes neither.
 */
#include "engine/ui/canvas/CanvasRenderer.h"

#include "base/TypeBuilder.h"
#include "core/collections/ReleaseSlack.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/mesh/MeshBuilder.h"

namespace zorva::engine {

void CanvasRenderer::SetMesh(const MeshBuilder& mesh) {
    SetGeometry(mesh.GetVertices(), mesh.GetIndices());
}

void CanvasRenderer::SetMesh(const Mesh* mesh) {
    // Null takes the same path as an empty mesh, so it raises the version too.
    if (!mesh) return SetGeometry({}, {});
    SetGeometry(mesh->GetVertices(), mesh->GetIndices());
}

void CanvasRenderer::SetGeometry(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices) {
    // A renderer keeps what its graphic draws now, not what its largest mesh once took.
    ReleaseSlack(vertices, newVertices.size());
    ReleaseSlack(indices, newIndices.size());
    vertices.assign(newVertices.begin(), newVertices.end());
    indices.assign(newIndices.begin(), newIndices.end());
    // The new geometry is not compared with the old, so setting an identical mesh still counts as
    // a change.
    ++version;
}

void CanvasRenderer::SetMaterial(Material* newMaterial, Texture* newTexture) {
    // Material and texture are counted one by one, so a single call can raise the version by two.
    // Readers should test it for a difference, not for a step of one.
    Change(material, newMaterial);
    SetTexture(newTexture);
}

void CanvasRenderer::SetTexture(Texture* value) {
    Change(texture, value);
}

void CanvasRenderer::SetAlphaTexture(Texture* value) {
    Change(alphaTexture, value);
}

Material* CanvasRenderer::GetMaterial() const {
    return material.get();
}

Texture* CanvasRenderer::GetTexture() const {
    return texture.get();
}

Texture* CanvasRenderer::GetAlphaTexture() const {
    return alphaTexture.get();
}

void CanvasRenderer::Clear() {
    // The clip rectangle, the culling, the graphic and the mask role stay as they are. The
    // geometry step raises the version even if the renderer was empty already.
    SetGeometry({}, {});
    SetMaterial(nullptr, nullptr);
    SetAlphaTexture(nullptr);
    SetColor(Color::White);
}

void CanvasRenderer::MarkStructureChanged() {
    // The counter is shared, so a change in one renderer makes every canvas walk its hierarchy at
    // its next Refresh.
    CanvasSystem::MarkStructureChanged();
}

void CanvasRenderer::Describe(TypeBuilder<CanvasRenderer>& type) {
    // SetMesh is overloaded, so the version to expose has to be picked by its parameter type.
    type.Base<UIBehaviour>()
        .Property("cull", &CanvasRenderer::IsCulled, &CanvasRenderer::SetCulled)
        .Method("GetAlpha", &CanvasRenderer::GetAlpha)
        .Method("SetAlpha", &CanvasRenderer::SetAlpha)
        .Method("GetColor", &CanvasRenderer::GetColor)
        .Method("SetColor", &CanvasRenderer::SetColor)
        .Method("GetMaterial", &CanvasRenderer::GetMaterial)
        .Method("SetMaterial", &CanvasRenderer::SetMaterial)
        .Method("SetTexture", &CanvasRenderer::SetTexture)
        .Method("SetAlphaTexture", &CanvasRenderer::SetAlphaTexture)
        .Method("Clear", &CanvasRenderer::Clear)
        .Method("SetMesh", Overload<const Mesh*>(&CanvasRenderer::SetMesh));
}

}  // namespace zorva::engine
