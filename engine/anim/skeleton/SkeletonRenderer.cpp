/*
 * Advances and poses a skeleton, builds the mesh that draws it and lets other objects stick to its
 * bones. Update moves the animation on and applies the pose, LateUpdate reads bone matrices from
 * that pose, and FillDrawCall turns the skeleton into a mesh. Drawing and following both go
 * through GetSkeletonToWorldMatrix, so a follower lands where its bone is drawn.
 */
#include "engine/anim/skeleton/SkeletonRenderer.h"

#include "base/TypeBuilder.h"
#include "engine/render/DrawCall.h"
#include "engine/scene/Time.h"

namespace zorva::engine {

std::string SkeletonRenderer::GetInitialSkin() const {
    return initialSkinName == SkeletonData::DefaultSkin ? "" : initialSkinName;
}

Matrix4x4 SkeletonRenderer::GetSkeletonToWorldMatrix() const {
    // The scale applies before the object's own transform: at 0.01, a bone 200 pixels out lies 2
    // local units from the object.
    const float scale = skeletonDataAsset ? skeletonDataAsset->scale : 1;
    return GetTransform()->GetLocalToWorldMatrix() * Matrix4x4::Scale(Vector3::One * scale);
}

void SkeletonRenderer::FillDrawCall(DrawCall& call, const Camera* /*camera*/) {
    const auto skeleton = GetSkeleton();
    if (!skeleton) return;
    builder.Clear();
    skeleton->BuildMesh(builder, Color::White);
    builder.FillMesh(mesh);
    // The call only points at the member mesh, which must outlive it and is refilled by the next
    // call.
    call.mesh = &mesh;
    call.model = GetSkeletonToWorldMatrix();
}

void SkeletonAnimation::Update() {
    const SkeletonUpdateMode mode = IsVisible() ? SkeletonUpdateMode::FullUpdate : updateWhenInvisible;
    if (mode != SkeletonUpdateMode::Nothing) Advance(Time::GetDeltaTime());
    // OnlyAnimationStatus gets no further than Advance: time runs on, but the bones keep their
    // last pose.
    if (mode == SkeletonUpdateMode::FullUpdate) ApplyPose();
}

void BoneFollower::LateUpdate() {
    const auto skeleton = skeletonRenderer ? skeletonRenderer->GetSkeleton() : nullptr;
    const int bone = skeleton ? skeleton->GetData().FindBone(boneName) : -1;
    // Without a renderer or a skeleton the index is -1 too, and the object stays where it is.
    if (bone < 0) return;
    const Matrix4x4& place = skeleton->GetBoneMatrix(bone);
    GetTransform()->SetPosition(skeletonRenderer->GetSkeletonToWorldMatrix().MultiplyPoint3x4(place.GetPosition()));
    if (!followBoneRotation) return;
    // The first column is the bone's x axis, so an axis of (0, 1) gives 90 degrees.
    const float degrees = std::atan2(place(1, 0), place(0, 0)) * math::Rad2Deg;
    GetTransform()->SetRotation(skeletonRenderer->GetTransform()->GetRotation() * Quaternion::Euler(0, 0, degrees));
}

void SkeletonRenderer::Describe(TypeBuilder<SkeletonRenderer>& type) {
    DescribeSkeleton(type.Base<Renderer>());
}

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type) {
    DescribePlayback(type.Base<SkeletonRenderer>());
    type.Field("updateWhenInvisible", &SkeletonAnimation::updateWhenInvisible);
}

void BoneFollower::Describe(TypeBuilder<BoneFollower>& type) {
    type.Base<Behaviour>()
        .Field("skeletonRenderer", &BoneFollower::skeletonRenderer)
        .Field("boneName", &BoneFollower::boneName)
        .Field("followBoneRotation", &BoneFollower::followBoneRotation);
}

}  // namespace zorva::engine
