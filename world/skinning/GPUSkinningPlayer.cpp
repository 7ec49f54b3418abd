/*
 * Advances one object's baked clip and shows it by passing a frame number to the shader through a
 * property block. `Play` only picks the clip and rewinds; nothing is shown until `Update` moves
 * the clock, picks the material variant and calls `UpdateFrame`, which shows the pose, then
 * applies root motion, then raises an event. Texture, materials and culling bounds belong to a
 * resource set shared with other players. Once that set has dropped its animation, `Update`
 * returns at once and `Play` stops the player.
 */
#include "world/skinning/GPUSkinningPlayer.h"

#include "base/TypeBuilder.h"
#include "world/skinning/GPUSkinningPlayerResources.h"

namespace zorva {

using namespace engine;

namespace {

GPUSkinningPlayerJoint* CreateJoint(const GPUSkinningBone& bone, Transform* parent) {
    auto* joint = GameObject::Create(bone.name, parent)->AddComponent<GPUSkinningPlayerJoint>();
    joint->boneGUID = bone.guid;
    return joint;
}

/// What hangs on it goes to `heir`.
void DeleteJoint(GPUSkinningPlayerJoint& joint, Transform* heir) {
    // A copy is walked, because `SetParent` takes children out of the list being read. They have
    // to leave before the joint's object is destroyed, or they would go with it.
    for (Transform* child : std::vector(joint.GetTransform()->GetChildren())) {
        child->SetParent(heir);
        child->SetLocalPosition(Vector3::Zero);
    }
    Destroy(joint.GetGameObject());
}

}  // namespace

void GPUSkinningPlayerJoint::Describe(TypeBuilder<GPUSkinningPlayerJoint>& type) {
    type.Base<Component>()
        .Field("boneIndex", &GPUSkinningPlayerJoint::boneIndex)
        .Field("boneGUID", &GPUSkinningPlayerJoint::boneGUID);
}

GPUSkinningPlayer::GPUSkinningPlayer(GameObject& object, std::shared_ptr<GPUSkinningPlayerResources> set)
    : go(&object),
      mr(object.GetOrAddComponent<MeshRenderer>()),
      mf(object.GetOrAddComponent<MeshFilter>()),
      res(std::move(set)) {
    ApplyMaterialVariant();
    mf->SetSharedMesh(res->GetMesh());
    ConstructJoints();
}

// Reuses the joints that the object already has, matched by the bone's GUID, so what hangs on them
// stays. A claimed joint leaves `unclaimed`, so two bones cannot share one. With joints for A and
// C and exposed bones A and B, A is kept, B is created and C is deleted.
void GPUSkinningPlayer::ConstructJoints() {
    std::vector<GPUSkinningPlayerJoint*> unclaimed = go->GetComponentsInChildren<GPUSkinningPlayerJoint>();
    const std::vector<GPUSkinningBone>& bones = res->GetAnimation()->bones;
    for (int index = 0; index < std::ssize(bones); ++index) {
        if (!bones[index].isExposed) continue;
        const auto found = std::ranges::find(unclaimed, bones[index].guid, &GPUSkinningPlayerJoint::boneGUID);
        GPUSkinningPlayerJoint* joint =
            found != unclaimed.end() ? *found : CreateJoint(bones[index], go->GetTransform());
        std::erase(unclaimed, joint);
        joint->boneIndex = index;
        joints.emplace_back(joint);
    }
    for (GPUSkinningPlayerJoint* joint : unclaimed) DeleteJoint(*joint, go->GetTransform());
}

void GPUSkinningPlayer::SetRootMotionEnabled(bool enabled) {
    rootMotionEnabled = enabled;
    rootMotionFrameIndex = -1;
}

void GPUSkinningPlayer::SetLODEnabled(bool enabled) {
    // The flag comes first: the set answers by calling `SetLODMesh` on this player, which reads
    // it.
    lodEnabled = enabled;
    res->LODSettingChanged(*this);
}

void GPUSkinningPlayer::SetLODMesh(Mesh* mesh) {
    if (mf) mf->SetSharedMesh(mesh && lodEnabled ? mesh : res->GetMesh());
}

bool GPUSkinningPlayer::IsOver() const {
    return playingClip->wrapMode == GPUSkinningWrapMode::Once &&
           playingClip->GetFrameIndex(time) == playingClip->GetFrameCount() - 1;
}

void GPUSkinningPlayer::Play(std::string_view clipName, bool force, float timeDiff) {
    const GPUSkinningAnimation* anim = res->GetAnimation();
    auto clip = anim ? anim->FindClip(clipName) : nullptr;
    if (!clip || clip->frames.empty() || clip->GetFrameCount() < 1) {
        isPlaying = false;
        return;
    }
    // `IsOver` reads `playingClip`, so it is asked last: equality with the non-null `clip` has
    // then proved that there is one.
    const bool goesOn = timeDiff < 0 && !force && isPlaying && clip == playingClip && !IsOver();
    if (goesOn) return;
    playingClip = std::move(clip);
    isPlaying = true;
    time = 0;
    lastPlayingFrameIndex = -1;
    rootMotionFrameIndex = -1;
    _timeDiff = timeDiff >= 0 ? timeDiff : playingClip->length - res->GetTime();
}

void GPUSkinningPlayer::Update(float deltaTime) {
    if (!isPlaying || !res->GetAnimation() || !std::isfinite(deltaTime)) return;
    // A loop shows the time that it has just reached; a clip that plays once the time before, and so its first frame.
    const bool loops = playingClip->wrapMode == GPUSkinningWrapMode::Loop;
    const float before = time;
    if (loops) {
        time += deltaTime;
    } else if (time < playingClip->length) {
        // With a length of 1, a time of 0.9 and a step of 0.25, this update shows 0.9 while the
        // clock stops at 1, which the next update shows.
        time = math::Min(time + deltaTime, playingClip->length);
    }
    UpdateFrame(loops ? time : before, deltaTime, ApplyMaterialVariant());
}

GPUSkinningMaterial& GPUSkinningPlayer::ApplyMaterialVariant() {
    using State = GPUSkinningPlayerResources::MaterialState;
    GPUSkinningMaterial& variant = res->GetMaterial(HasRootMotion() ? State::RootOn_BlendOff : State::RootOff_BlendOff);
    mr->SetSharedMaterial(variant.material.get());
    return variant;
}

void GPUSkinningPlayer::UpdateFrame(float shownTime, float deltaTime, GPUSkinningMaterial& variant) {
    const int frameIndex = playingClip->GetFrameIndex(shownTime);
    const int previousIndex = std::exchange(lastPlayingFrameIndex, frameIndex);
    const bool isNewFrame = frameIndex != previousIndex;
    const bool isDrawn = visible || cullingMode == GPUSKinningCullingMode::AlwaysAnimate;
    // The mark outlasts the update. If frame 7 comes while the player is hidden, and it comes into
    // view still on frame 7, `isNewFrame` is false but the pose is shown all the same.
    isPoseStale |= isNewFrame;

    if (isDrawn || !isNewFrame) res->Update(deltaTime, variant);
    if (isDrawn && isPoseStale) {
        ShowPose(frameIndex);
    } else if (!isNewFrame && isAlwayUpdateMaterialProperty) {
        mr->SetPropertyBlock(&_mpb);
    }
    if (!isNewFrame) return;
    ApplyRootMotion(frameIndex);
    RaiseFirstEvent(previousIndex, frameIndex);  // Last: a handler may start another clip.
}

void GPUSkinningPlayer::ShowPose(int frameIndex) {
    isPoseStale = false;
    const GPUSkinningFrame& frame = At(playingClip->frames, frameIndex);
    res->UpdatePlayingData(_mpb, *playingClip, frameIndex, frame, HasRootMotion());
    mr->SetPropertyBlock(&_mpb);
    UpdateJoints(frame);
}

void GPUSkinningPlayer::UpdateJoints(const GPUSkinningFrame& frame) {
    std::erase(joints, nullptr);
    const GPUSkinningAnimation& anim = *res->GetAnimation();
    for (const Handle<GPUSkinningPlayerJoint>& joint : joints) {
        // The baked matrix includes the bind pose, so multiplying by its inverse leaves the
        // joint's own place. A joint bound at height 1 and raised by 2 gets shifts of 2 and 1,
        // hence height 3.
        Matrix4x4 place = At(frame.matrices, joint->boneIndex) * At(anim.bones, joint->boneIndex).BindposeInv();
        // The object itself makes the root's move, so that move is taken out here and not counted
        // twice.
        if (HasRootMotion()) place = frame.RootMotionInv(anim.rootBoneIndex) * place;
        Transform& bone = *joint->GetTransform();
        bone.SetLocalPosition(place.GetPosition());
        bone.SetLocalRotation(Quaternion::FromToRotation(Vector3::Right, place.MultiplyVector(Vector3::Right)));
    }
}

void GPUSkinningPlayer::ApplyRootMotion(int frameIndex) {
    if (!HasRootMotion() || cullingMode == GPUSKinningCullingMode::CullCompletely) return;
    if (std::exchange(rootMotionFrameIndex, frameIndex) == frameIndex) return;
    const GPUSkinningFrame& frame = At(playingClip->frames, frameIndex);
    Transform& transform = *go->GetTransform();
    // Taken from the forward vector before the turn below; turning first would send the step
    // another way.
    const Vector3 direction = frame.rootMotionDeltaPositionQ * transform.GetForward();
    transform.Translate(direction * frame.rootMotionDeltaPositionL, Space::World);
    transform.SetRotation(transform.GetRotation() * frame.rootMotionDeltaRotation);
}

void GPUSkinningPlayer::RaiseFirstEvent(int afterFrame, int upToFrame) {
    for (const GPUSkinningAnimEvent& event : playingClip->events) {
        // Going from frame 3 to 6 looks at 4, 5 and 6; after a start the lower end is -1, so frame
        // 0 counts too. The first match in list order ends the search, so the loop does not go on
        // over `events` once a handler has replaced `playingClip`.
        if (event.frameIndex > afterFrame && event.frameIndex <= upToFrame)
            return onAnimEvent.Raise(*this, event.eventId);
    }
}

}  // namespace zorva
