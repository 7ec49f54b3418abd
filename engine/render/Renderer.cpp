/*
 * Turns a component into draws for the queue of each camera, and tracks whether any of them saw
 * it. `Submit` gets the mesh from the subclass by way of `MakeDrawCall` and `FillDrawCall`, tests
 * its bounds against the view and adds a draw for each material. It also sets `wasSeen`, which
 * `OnFrameDrawn` moves into `isVisible` and resets, so all submissions of a frame have to come
 * before that call.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingLayer.h"

namespace zorva::engine {
namespace {

// Without a mesh, default bounds are transformed instead, so a renderer with nothing to draw can
// still be tested against the view.
Bounds WorldBounds(const DrawCall& call) {
    return (call.mesh ? call.mesh->GetBounds() : Bounds()).Transformed(call.model);
}

}  // namespace

Material* Renderer::GetSharedMaterial() const {
    Material* first = slots.empty() ? nullptr : slots.front().get();
    // An empty first slot counts like no slot at all. Only this slot falls back to the default;
    // `Submit` skips the others when they are empty.
    return first ? first : GetDefaultMaterial();
}

void Renderer::SetSharedMaterial(Material* material) {
    // `GetMaterial` and `SetMaterial` rely on this, as they use the front slot right after the
    // call.
    if (slots.empty()) slots.emplace_back();
    slots.front().Share(material);
}

std::vector<Material*> Renderer::GetSharedMaterials() const {
    std::vector<Material*> materials;
    for (const auto& slot : slots) materials.push_back(slot.get());
    return materials;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& values) {
    slots.resize(values.size());
    // A null keeps its slot, so the materials after it stay with their sub-meshes.
    for (size_t index = 0; index < values.size(); ++index) slots[index].Share(values[index]);
}

Material* Renderer::GetMaterial() {
    if (!GetSharedMaterial()) return nullptr;
    // Writes the default material into an empty slot, so that `GetOwn` has something to copy.
    SetSharedMaterial(GetSharedMaterial());
    return slots.front().GetOwn();
}

void Renderer::SetMaterial(Material* material) {
    SetSharedMaterial(material);
    slots.front().Adopt(material);
}

std::vector<Material*> Renderer::GetMaterials() {
    for (auto& slot : slots) {
        // Empty slots stay empty here; no default material stands in as it does in `GetMaterial`.
        if (slot.get()) slot.GetOwn();
    }
    return GetSharedMaterials();
}

void Renderer::SetPropertyBlock(const ShaderProperties* block) {
    if (block) {
        properties = *block;
    } else {
        properties.Clear();
    }
}

std::string Renderer::GetSortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

Bounds Renderer::GetBounds() {
    return WorldBounds(MakeDrawCall(nullptr));
}

DrawCall Renderer::MakeDrawCall(const Camera* camera) {
    // The call points at this renderer's block and does not copy it, so the block must outlive the
    // call. An empty one becomes null, which shader programs skip as a source.
    DrawCall call{.model = GetTransform()->GetLocalToWorldMatrix(),
                  .properties = properties.IsEmpty() ? nullptr : &properties};
    FillDrawCall(call, camera);
    return call;
}

void Renderer::OnEnable() {
    StartDrawing();
}

void Renderer::OnDisable() {
    StopDrawing();
    wasSeen = false;
    // Tells the listeners at once, without waiting for the end of the frame.
    SetVisible(false);
}

void Renderer::Submit(RenderQueue& queue) {
    if (!queue.ShowsLayer(GetGameObject()->GetLayer())) return;
    DrawCall call = MakeDrawCall(queue.GetCamera());
    const Bounds bounds = WorldBounds(call);
    if (!queue.Sees(bounds)) return;
    wasSeen = true;  // Also with nothing to draw: an animation that waits to be visible may be what gives it a sprite.
    const Mesh* mesh = call.mesh;
    if (!mesh || mesh->GetIndices().empty()) return;

    // One round even without slots, so that the default material gets its draw.
    const int count = std::max(static_cast<int>(slots.size()), 1);
    for (int index = 0; index < count; ++index) {
        call.material = index == 0 ? GetSharedMaterial() : slots[index].get();
        if (!call.material) continue;
        // With three materials and two sub-meshes, the draws take sub-meshes 0, 1 and 1. With one
        // material, only sub-mesh 0 is drawn.
        call.indices = mesh->GetSubMesh(std::min(index, mesh->GetSubMeshCount() - 1));
        const DrawOrder order{sortingLayerID, sortingOrder, call.material->GetRenderQueue(), bounds.center};
        // Batching reorders, and a renderer's own materials must keep their order.
        count == 1 ? queue.AddBatchable(order, call) : queue.Add(order, call);
    }
}

void Renderer::OnFrameDrawn() {
    SetVisible(std::exchange(wasSeen, false));
}

void Renderer::SetVisible(bool visible) {
    // Listeners hear of changes only. The new state is in place before they run, so a hook that
    // asks `IsVisible` gets the new answer.
    if (std::exchange(isVisible, visible) == visible) return;
    const auto hook = visible ? &VisibilityListener::OnBecameVisible : &VisibilityListener::OnBecameInvisible;
    for (VisibilityListener* listener : GetComponents<VisibilityListener>()) {
        RunGuarded(visible ? "OnBecameVisible" : "OnBecameInvisible", [&] { (listener->*hook)(); });
    }
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    // `Stored` and `Transient` apply to the member just before them: the sorting layer is stored
    // by its name, and the ID is not. Assigning "materials" shares them, whereas assigning
    // "material" makes it the renderer's own.
    type.Base<Behaviour>()
        .Property("sharedMaterials", &Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials)
        .Stored()
        .Property("sortingLayerName", &Renderer::GetSortingLayerName, &Renderer::SetSortingLayerName)
        .Stored()
        .Field("sortingLayerID", &Renderer::sortingLayerID)
        .Transient()
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
        .Property("sharedMaterial", &Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial)
        .Property("material", &Renderer::GetMaterial, &Renderer::SetMaterial)
        .Property("materials", &Renderer::GetMaterials, &Renderer::SetSharedMaterials)
        .Property("bounds", &Renderer::GetBounds)
        .Property("isVisible", &Renderer::IsVisible)
        .Method("SetPropertyBlock", [](Renderer& self, MaterialPropertyBlock* block) { self.SetPropertyBlock(block); })
        .Method("GetPropertyBlock", [](Renderer& self, MaterialPropertyBlock& block) { self.GetPropertyBlock(block); });
}

}  // namespace zorva::engine
