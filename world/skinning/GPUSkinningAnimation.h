#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

// What the baker writes about a model. At run time only the cached inverses change.
namespace zorva {

enum class GPUSkinningWrapMode { Once = 0, Loop = 1 };

/// A joint of the baked skeleton, with its bind pose.
struct GPUSkinningBone {
    static void Describe(TypeBuilder<GPUSkinningBone>& type);

    const engine::Matrix4x4& BindposeInv() const;

    Handle<engine::Transform> transform;
    engine::Matrix4x4 bindpose;
    int parentBoneIndex = -1;
    std::vector<int> childrenBonesIndices;
    engine::Matrix4x4 animationMatrix;
    std::string name;
    std::string guid;
    /// A child object of each player follows it.
    bool isExposed = false;
    mutable bool bindposeInvInit = false;
    mutable engine::Matrix4x4 bindposeInv;
};

/// The joints' matrices and the root's motion at one frame of a clip.
struct GPUSkinningFrame {
    static void Describe(TypeBuilder<GPUSkinningFrame>& type);

    /// The inverse of the matrix that the first call names.
    const engine::Matrix4x4& RootMotionInv(int rootBoneIndex) const;

    /// The same as in the texture, for joints and root motion.
    std::vector<engine::Matrix4x4> matrices;
    /// The root's step in this frame: its direction as a turn of the object's forward vector, its length, its turn.
    engine::Quaternion rootMotionDeltaPositionQ;
    float rootMotionDeltaPositionL = 0;
    engine::Quaternion rootMotionDeltaRotation;
    mutable bool rootMotionInvInit = false;
    mutable engine::Matrix4x4 rootMotionInv;
};

/// An event that a player raises when its clip reaches that frame.
struct GPUSkinningAnimEvent {
    static void Describe(TypeBuilder<GPUSkinningAnimEvent>& type);

    int frameIndex = 0;
    int eventId = 0;
};

/// Shared by its animation and the players that play it.
class GPUSkinningClip final : public Object {
public:
    static void Describe(TypeBuilder<GPUSkinningClip>& type);

    int GetFrameCount() const;
    /// The frame shown that many seconds in. Throws for an unknown wrap mode and for a clip without frames.
    int GetFrameIndex(float time) const;

    std::string name;
    float length = 0;
    int fps = 0;
    GPUSkinningWrapMode wrapMode = GPUSkinningWrapMode::Once;
    std::vector<GPUSkinningFrame> frames;
    /// The clip's first pixel in the matrix texture.
    int pixelSegmentation = 0;
    bool rootMotionEnabled = false;
    bool individualDifferenceEnabled = false;
    std::vector<GPUSkinningAnimEvent> events;
};

/// A baked model: its skeleton, clips, bounds and level-of-detail meshes. Loaded as an asset, shared by its players.
class GPUSkinningAnimation final : public engine::Asset {
public:
    static constexpr int PixelsPerBone = 3;

    static void Describe(TypeBuilder<GPUSkinningAnimation>& type);

    /// The first of that name, or null.
    std::shared_ptr<const GPUSkinningClip> FindClip(std::string_view clipName) const;

    std::string guid;
    int totalBonesNum = 0;
    std::vector<GPUSkinningBone> bones;
    int rootBoneIndex = 0;
    std::vector<std::shared_ptr<GPUSkinningClip>> clips;
    engine::Bounds bounds;
    int textureWidth = 0;
    int textureHeight = 0;
    /// Band 0 takes the full mesh, band k the mesh k - 1 or else the last.
    std::vector<float> lodDistances;
    std::vector<Handle<engine::Mesh>> lodMeshes;
    float sphereRadius = 1;
};

}  // namespace zorva
