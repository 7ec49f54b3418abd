/*
 * Answers questions about stored skinning animations: which clip has a name, which frame belongs
 * to a time, and what the inverses of certain matrices are. The inverses are worked out on first
 * demand and then kept, so their source matrices have to be final by that time. Frame lookups rest
 * on the count derived from a clip's length and rate, not on the size of its frame list.
 */
#include "world/skinning/GPUSkinningAnimation.h"

#include "base/TypeBuilder.h"

namespace zorva {

using namespace engine;

const Matrix4x4& GPUSkinningBone::BindposeInv() const {
    if (!bindposeInvInit) bindposeInv = bindpose.Inverse();
    bindposeInvInit = true;
    return bindposeInv;
}

// The index matters only in the first call. Later calls return the kept inverse whatever index
// they pass, so one frame has to be asked with the same root bone throughout.
const Matrix4x4& GPUSkinningFrame::RootMotionInv(int rootBoneIndex) const {
    if (!rootMotionInvInit) rootMotionInv = At(matrices, rootBoneIndex).Inverse();
    rootMotionInvInit = true;
    return rootMotionInv;
}

int GPUSkinningClip::GetFrameCount() const {
    // A part of a frame is dropped: 1.5 s at 30 fps makes 45 frames, 0.99 s makes 29, and 0.01 s
    // makes none.
    return math::TruncateToInt(length * static_cast<float>(fps));
}

int GPUSkinningClip::GetFrameIndex(float time) const {
    const int count = GetFrameCount();
    // Without frames, the code below would yield index -1 or take a remainder by zero.
    if (count < 1) Throw<StateError>("The clip \"{}\" has no frames", name);
    // Negative times count as the start of the clip.
    const int passed = std::max(math::TruncateToInt(time * static_cast<float>(fps)), 0);
    switch (wrapMode) {
        case GPUSkinningWrapMode::Once: return time == length ? count - 1 : std::min(passed, count - 1);
        // At exactly the end, the remainder alone would jump back to the first frame: for 1 s at
        // 30 fps, 30 % 30 is 0, but 29 is returned. A time of 1.5 s gives 45 % 30, which is 15,
        // where `Once` stays at 29.
        case GPUSkinningWrapMode::Loop: return time == length ? count - 1 : passed % count;
    }
    Throw<StateError>("The wrap mode of the clip \"{}\" is not implemented", name);
}

// Empty entries are skipped, the first of several clips with one name wins, and an unknown name
// gives null.
std::shared_ptr<const GPUSkinningClip> GPUSkinningAnimation::FindClip(std::string_view clipName) const {
    for (const auto& clip : clips) {
        if (clip && clip->name == clipName) return clip;
    }
    return nullptr;
}

// The kept inverse and its flag are left out, as they can be derived from `bindpose`.
void GPUSkinningBone::Describe(TypeBuilder<GPUSkinningBone>& type) {
    type.Field("transform", &GPUSkinningBone::transform)
        .Field("bindpose", &GPUSkinningBone::bindpose)
        .Field("parentBoneIndex", &GPUSkinningBone::parentBoneIndex)
        .Field("childrenBonesIndices", &GPUSkinningBone::childrenBonesIndices)
        .Field("animationMatrix", &GPUSkinningBone::animationMatrix)
        .Field("name", &GPUSkinningBone::name)
        .Field("guid", &GPUSkinningBone::guid)
        .Field("isExposed", &GPUSkinningBone::isExposed);
}

void GPUSkinningFrame::Describe(TypeBuilder<GPUSkinningFrame>& type) {
    type.Field("matrices", &GPUSkinningFrame::matrices)
        .Field("rootMotionDeltaPositionQ", &GPUSkinningFrame::rootMotionDeltaPositionQ)
        .Field("rootMotionDeltaPositionL", &GPUSkinningFrame::rootMotionDeltaPositionL)
        .Field("rootMotionDeltaRotation", &GPUSkinningFrame::rootMotionDeltaRotation);
}

void GPUSkinningAnimEvent::Describe(TypeBuilder<GPUSkinningAnimEvent>& type) {
    type.Field("frameIndex", &GPUSkinningAnimEvent::frameIndex).Field("eventId", &GPUSkinningAnimEvent::eventId);
}

void GPUSkinningClip::Describe(TypeBuilder<GPUSkinningClip>& type) {
    type.Field("name", &GPUSkinningClip::name)
        .Field("length", &GPUSkinningClip::length)
        .Field("fps", &GPUSkinningClip::fps)
        .Field("wrapMode", &GPUSkinningClip::wrapMode)
        .Field("frames", &GPUSkinningClip::frames)
        .Field("pixelSegmentation", &GPUSkinningClip::pixelSegmentation)
        .Field("rootMotionEnabled", &GPUSkinningClip::rootMotionEnabled)
        .Field("individualDifferenceEnabled", &GPUSkinningClip::individualDifferenceEnabled)
        .Field("events", &GPUSkinningClip::events);
}

void GPUSkinningAnimation::Describe(TypeBuilder<GPUSkinningAnimation>& type) {
    type.Base<Asset>()
        .Field("guid", &GPUSkinningAnimation::guid)
        .Field("totalBonesNum", &GPUSkinningAnimation::totalBonesNum)
        .Field("bones", &GPUSkinningAnimation::bones)
        .Field("rootBoneIndex", &GPUSkinningAnimation::rootBoneIndex)
        .Field("clips", &GPUSkinningAnimation::clips)
        .Field("bounds", &GPUSkinningAnimation::bounds)
        .Field("textureWidth", &GPUSkinningAnimation::textureWidth)
        .Field("textureHeight", &GPUSkinningAnimation::textureHeight)
        .Field("lodDistances", &GPUSkinningAnimation::lodDistances)
        .Field("lodMeshes", &GPUSkinningAnimation::lodMeshes)
        .Field("sphereRadius", &GPUSkinningAnimation::sphereRadius);
}

}  // namespace zorva
