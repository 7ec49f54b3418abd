/*
 * Moves, turns and scales an object's transform by the factor that each OnUpdate receives.
 * Position, rotation and scale tweens blend two stored end values, while the transform tween reads
 * its end poses anew at each step and so follows objects that move. Begin sets a tween's options
 * before the call that may already put it to use.
 */
#include "ui/widgets/tween/PoseTweens.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

/// Exact at both ends.
Vector3 Blend(Vector3 from, Vector3 to, float factor) {
    // The factor is not clamped: from 0 to 10, a factor of 1.1 gives 11.
    return from * (1 - factor) + to * factor;
}

}  // namespace

UGUITweenPosition* UGUITweenPosition::Begin(GameObject& go, float duration, Vector3 pos, bool worldSpace) {
    auto* tween = UGUITweener::Begin<UGUITweenPosition>(go, duration);
    // Set ahead of HeadFor, since GetValue and SetValue choose between world and local space by
    // this flag.
    tween->worldSpace = worldSpace;
    return tween->HeadFor(pos);
}

Vector3 UGUITweenPosition::GetValue() const {
    return worldSpace ? GetTransform()->GetPosition() : GetTransform()->GetLocalPosition();
}

void UGUITweenPosition::SetValue(Vector3 position) {
    worldSpace ? GetTransform()->SetPosition(position) : GetTransform()->SetLocalPosition(position);
}

void UGUITweenPosition::OnUpdate(float factor, bool) {
    SetValue(Blend(from, to, factor));
}

void UGUITweenPosition::Describe(TypeBuilder<UGUITweenPosition>& type) {
    DescribeValue(type, "position", &UGUITweenPosition::GetValue, &UGUITweenPosition::SetValue);
    type.Field("worldSpace", &UGUITweenPosition::worldSpace)
        .Property("cachedTransform", &UGUITweenPosition::GetTransform)
        .StaticMethod("Begin", &RangeTween::Begin)
        .Named("go", "duration", "pos")
        .StaticMethod("Begin", Overload<GameObject&, float, Vector3, bool>(&Begin))
        .Named("go", "duration", "pos", "worldSpace");
}

UGUITweenRotation* UGUITweenRotation::Begin(GameObject& go, float duration, Quaternion rotation) {
    return RangeTween::Begin(go, duration, rotation.EulerAngles());
}

void UGUITweenRotation::OnUpdate(float factor, bool) {
    // Blending angles from 0 to 270 degrees about one axis passes 135 halfway, whereas the Slerp
    // below takes the 90 degree way round and is at -45.
    if (!quaternionLerp) return SetValue(Vector3::Lerp(from, to, factor));
    GetTransform()->SetLocalRotation(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor));
}

void UGUITweenRotation::Describe(TypeBuilder<UGUITweenRotation>& type) {
    // GetValue and SetValue deal in Euler angles, so these lambdas go to the transform's
    // quaternion directly.
    DescribeValue(
        type, "rotation", [](UGUITweenRotation& self) { return self.GetTransform()->GetLocalRotation(); },
        [](UGUITweenRotation& self, Quaternion rotation) { self.GetTransform()->SetLocalRotation(rotation); });
    type.Field("quaternionLerp", &UGUITweenRotation::quaternionLerp)
        .Property("cachedTransform", &UGUITweenRotation::GetTransform)
        .StaticMethod("Begin", &Begin)
        .Named("go", "duration", "rot");
}

void UGUITweenScale::OnUpdate(float factor, bool) {
    SetValue(Blend(from, to, factor));
}

void UGUITweenScale::Describe(TypeBuilder<UGUITweenScale>& type) {
    DescribeValue(type, "scale", &UGUITweenScale::GetValue, &UGUITweenScale::SetValue);
    type.Property("cachedTransform", &UGUITweenScale::GetTransform)
        .StaticMethod("Begin", &Begin)
        .Named("go", "duration", "scale");
}

// Position and rotation are world values but the scale is local, so under differently scaled
// parents equal poses can still differ in visible size.
UGUITweenTransform::Pose::Pose(const Transform& transform)
    : position(transform.GetPosition()), rotation(transform.GetRotation()), scale(transform.GetLocalScale()) {}

UGUITweenTransform* UGUITweenTransform::Begin(GameObject& go, float duration, Transform* from, Transform* to) {
    auto* tween = UGUITweener::Begin<UGUITweenTransform>(go, duration);
    tween->from = from;
    tween->to = to;
    // Comes after both ends are stored, because a step without `to` returns at once and changes
    // nothing.
    tween->FinishIfInstant();
    return tween;
}

void UGUITweenTransform::OnUpdate(float factor, bool isFinished) {
    if (!to) return;
    Transform& own = *GetTransform();
    // Recorded at the first step that has a `to`. Nothing in this class clears it, so a later run
    // without `from` starts from the same pose.
    if (!firstPose) firstPose.emplace(own);
    const Pose start = from ? Pose(*from) : *firstPose;
    const Pose end(*to);
    own.SetPosition(Blend(start.position, end.position, factor));
    own.SetLocalScale(Blend(start.scale, end.scale, factor));
    own.SetRotation(Quaternion::Slerp(start.rotation, end.rotation, factor));
    // Done last, once the final pose has been read from `to` and applied.
    if (parentWhenFinished && isFinished) own.SetParent(to.get());
}

void UGUITweenTransform::Describe(TypeBuilder<UGUITweenTransform>& type) {
    type.Base<UGUITweener>()
        .Field("from", &UGUITweenTransform::from)
        .Field("to", &UGUITweenTransform::to)
        .Field("parentWhenFinished", &UGUITweenTransform::parentWhenFinished);
}

}  // namespace zorva::ui
