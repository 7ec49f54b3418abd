/*
 * Plays a skeleton as a canvas graphic: each update moves the animation on and poses the skeleton,
 * and the mesh is then filled from that pose in the graphic's colour.
 */
#include "engine/anim/skeleton/SkeletonGraphic.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace zorva::engine {

std::function<BuiltSkeleton()> SkeletonGraphic::PrepareBuild() const {
    if (!GetAtlasMaterial()) return [] { return BuiltSkeleton(); };
    return SkeletonHost::PrepareBuild();
}

Texture* SkeletonGraphic::GetMainTexture() const {
    const Material* atlas = GetAtlasMaterial();
    return atlas ? atlas->GetMainTexture() : nullptr;
}

void SkeletonGraphic::Awake() {
    MaskableGraphic::Awake();
    Initialize(false);
}

void SkeletonGraphic::OnDestroy() {
    // Comes before the base class's part, since Adopt calls back into SetAllDirty.
    Adopt({});
    MaskableGraphic::OnDestroy();
}

void SkeletonGraphic::Update() {
    if (!IsValid()) return;
    // Done ahead of Advance, whose handlers may do anything to the component. ApplyPose checks
    // again for a skeleton.
    SetVerticesDirty();
    Advance(unscaledTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime());
    ApplyPose();
}

void SkeletonGraphic::OnPopulateMesh(MeshBuilder& mesh) {
    if (const auto skeleton = GetSkeleton()) skeleton->BuildMesh(mesh, GetColor());
}

void SkeletonGraphic::Describe(TypeBuilder<SkeletonGraphic>& type) {
    DescribeSkeleton(type.Base<MaskableGraphic>());
    DescribePlayback(type);
    type.Field("unscaledTime", &SkeletonGraphic::unscaledTime);
}

}  // namespace zorva::engine
