/*
 * Two small renderer helpers: one swaps the material of a single slot when a script asks, the
 * other applies a sorting order at its start.
 */
#include "world/animation/RendererControls.h"

#include "base/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace zorva {

using namespace engine;

void SkinnedMaterialList::ChangeSkinMaterial(int skinIndex, int listIndex) {
    std::vector<Material*> worn = _smr->GetSharedMaterials();
    // A bad index throws here, before the list is handed back, so the renderer keeps what it wore.
    At(worn, skinIndex) = At(materials, listIndex).get();
    _smr->SetSharedMaterials(worn);
}

void SkinnedMaterialList::Describe(TypeBuilder<SkinnedMaterialList>& type) {
    type.Base<Behaviour>()
        .Field("materials", &SkinnedMaterialList::materials)
        .Method("ChangeSkinMaterial", &SkinnedMaterialList::ChangeSkinMaterial);
}

void SetSortingLayer::Start() {
    // An object without a mesh renderer is left alone.
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->sortingOrder = order;
}

void SetSortingLayer::Describe(TypeBuilder<SetSortingLayer>& type) {
    type.Base<Behaviour>().Field("order", &SetSortingLayer::order);
}

}  // namespace zorva
