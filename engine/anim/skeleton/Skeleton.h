#pragma once

#include <memory>

#include "base/Object.h"
#include "engine/anim/skeleton/SkeletonData.h"

namespace zorva::engine {

class MeshBuilder;

/// One character's pose of the bones and slots of a skeleton file, in pixels. It touches nothing of the engine, so
/// any one thread may use it. Shared by its component and scripts.
class Skeleton final : public Object {
public:
    static void Describe(TypeBuilder<Skeleton>& type);

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& GetData() const { return *data; }
    /// What a skin lacks comes from the default one. Throws for an unknown name.
    void SetSkin(const std::string& name);
    /// "" until one is set.
    const std::string& GetSkinName() const { return skinName; }

    void SetToSetupPose();
    /// Moves a property `weight` of the way to the timeline's value.
    void Apply(const SkeletonTimeline& timeline, float time, float weight);
    /// Brings the two below up to date with the pose.
    void UpdateWorldTransform();
    /// From the bone's space into the skeleton's.
    const Matrix4x4& GetBoneMatrix(int bone) const { return At(boneMatrices, bone); }
    /// Appends a quad for each slot that shows something.
    void BuildMesh(MeshBuilder& mesh, Color tint) const;

    /// Negative to mirror.
    float scaleX = 1;
    float scaleY = 1;
    Color color = Color::White;

private:
    struct SlotPose {
        std::string_view attachment;
        Color color;
    };

    const SkeletonAttachment* FindAttachment(size_t slot) const;

    std::shared_ptr<const SkeletonData> data;
    std::string skinName;
    std::vector<PlanePose> bones;
    std::vector<Matrix4x4> boneMatrices;
    std::vector<SlotPose> slots;
};

}  // namespace zorva::engine
