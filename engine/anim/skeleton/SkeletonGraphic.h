#pragma once

#include "engine/anim/skeleton/SkeletonHost.h"
#include "engine/ui/graphics/MaskableGraphic.h"

namespace zorva::engine {

/// A 2D skeleton in a canvas that plays its animation state, with its origin at the rectangle's pivot.
class SkeletonGraphic : public MaskableGraphic, public SkeletonHost {
public:
    static void Describe(TypeBuilder<SkeletonGraphic>& type);

    /// Builds nothing without the atlas's material, whose texture it needs.
    std::function<BuiltSkeleton()> PrepareBuild() const override;
    Texture* GetMainTexture() const override;

    bool unscaledTime = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Update() override;
    void OnSkeletonChanged() override { SetAllDirty(); }
    void OnPopulateMesh(MeshBuilder& mesh) override;
};

}  // namespace zorva::engine
