/*
 * Registers the types for clips, the animator's state machine and 2D skeletons, with one function
 * for each, and binds the importers of .anim and .controller files. RegisterAnimationTypes runs
 * the three in turn. Both importers go through ImportMembers, which turns a JSON file into an
 * asset; the controller's importer then checks the result.
 */
#include "engine/anim/AnimationTypes.h"

#include "base/TypeBuilder.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/anim/clips/Animation.h"
#include "engine/anim/clips/Animator.h"
#include "engine/anim/skeleton/SkeletonGraphic.h"
#include "engine/anim/skeleton/SkeletonRenderer.h"
#include "engine/assets/Importer.h"
#include "engine/assets/MemberReader.h"

namespace zorva::engine {
namespace {

// Adds a new T to the import under the file's own name, then parses the file as JSON and reads the
// members into it. The reference it returns is to that same object, so a caller can go on to check
// it once the members are in place.
template <class T>
T& ImportMembers(ImportContext& file) {
    T* asset = file.Add<T>(file.GetName());
    MemberReader(file).ReadMembers(asset, file.ParseJson());
    return *asset;
}

void RegisterClipTypes() {
    RegisterEnum<WrapMode>("Engine.WrapMode", {{"Default", WrapMode::Default},
                                               {"Once", WrapMode::Once},
                                               {"Loop", WrapMode::Loop},
                                               {"PingPong", WrapMode::PingPong},
                                               {"ClampForever", WrapMode::ClampForever}});
    Register<TransformTrack>("Engine.TransformTrack");
    Register<AnimationEvent>("Engine.AnimationEvent");
    Register<AnimationClip>("Engine.AnimationClip");
    Register<ClipState>("Engine.ClipState");
    Register<Animation>("Engine.Animation");
    Register<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer");
    // The lambda drops the returned reference, as a clip gets no check after reading.
    RegisterImporter(".anim", [](ImportContext& file) { ImportMembers<AnimationClip>(file); });
}

void RegisterAnimatorTypes() {
    using Kind = AnimatorParameterType;
    // A Trigger holds a value like a Bool, but Animator sets it back to 0 when it takes a
    // transition that tests it.
    RegisterEnum<Kind>("Engine.AnimatorParameterType",
                       {{"Float", Kind::Float}, {"Int", Kind::Int}, {"Bool", Kind::Bool}, {"Trigger", Kind::Trigger}});
    using Mode = AnimatorConditionMode;
    // Mode is an alias local to this function; RegisterSkeletonTypes uses the same short name for
    // another enumeration.
    RegisterEnum<Mode>("Engine.AnimatorConditionMode", {{"If", Mode::If},
                                                        {"IfNot", Mode::IfNot},
                                                        {"Greater", Mode::Greater},
                                                        {"Less", Mode::Less},
                                                        {"Equals", Mode::Equals},
                                                        {"NotEqual", Mode::NotEqual}});
    // UnscaledTime makes Animator::Animate step by Time::GetUnscaledDeltaTime instead of
    // Time::GetDeltaTime.
    RegisterEnum<AnimatorUpdateMode>("Engine.AnimatorUpdateMode", {{"Normal", AnimatorUpdateMode::Normal},
                                                                   {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    Register<AnimatorParameter>("Engine.AnimatorParameter");
    Register<AnimatorCondition>("Engine.AnimatorCondition");
    Register<AnimatorState>("Engine.AnimatorState");
    Register<AnimatorTransition>("Engine.AnimatorTransition");
    Register<AnimatorController>("Engine.AnimatorController");
    Register<Animator>("Engine.Animator");
    // Check comes after ImportMembers so that it sees the controller with its members read, not
    // the new one.
    RegisterImporter(".controller", [](ImportContext& file) { ImportMembers<AnimatorController>(file).Check(); });
}

// Binds no file suffix, unlike the two groups above.
void RegisterSkeletonTypes() {
    using Mode = SkeletonUpdateMode;
    RegisterEnum<Mode>("Engine.SkeletonUpdateMode", {{"Nothing", Mode::Nothing},
                                                     {"OnlyAnimationStatus", Mode::OnlyAnimationStatus},
                                                     {"FullUpdate", Mode::FullUpdate}});
    Register<SkeletonDataAsset>("Engine.SkeletonDataAsset");
    Register<Skeleton>("Engine.Skeleton");
    Register<TrackEntry>("Engine.TrackEntry");
    Register<AnimationState>("Engine.AnimationState");
    Register<SkeletonRenderer>("Engine.SkeletonRenderer");
    Register<SkeletonAnimation>("Engine.SkeletonAnimation");
    Register<SkeletonGraphic>("Engine.SkeletonGraphic");
    Register<BoneFollower>("Engine.BoneFollower");
}

}  // namespace

void RegisterAnimationTypes() {
    RegisterClipTypes();
    RegisterAnimatorTypes();
    RegisterSkeletonTypes();
}

}  // namespace zorva::engine
