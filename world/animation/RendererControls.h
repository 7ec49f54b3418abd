#pragma once

#include "engine/render/Renderer.h"

namespace zorva {

/// The materials that scripts may dress its object's renderer in.
class SkinnedMaterialList final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<SkinnedMaterialList>& type);

    /// Puts `materials[listIndex]` into the renderer's slot `skinIndex`. Throws for a bad index.
    void ChangeSkinMaterial(int skinIndex, int listIndex);

    std::vector<Handle<engine::Material>> materials;

private:
    void Awake() override { _smr = GetComponent<engine::Renderer>(); }

    Handle<engine::Renderer> _smr;
};

/// Gives its object's mesh renderer a sorting order, once, at its start.
class SetSortingLayer final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<SetSortingLayer>& type);

    int order = 0;

private:
    void Start() override;
};

}  // namespace zorva
