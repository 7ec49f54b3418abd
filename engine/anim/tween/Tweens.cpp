/*
 * Turns requests such as "move this transform there" into tweens and hands them to the runner,
 * which plays them. The vector, number and colour tweens come down to a ValueTween with a getter
 * and a setter over a Vector4, so the helpers mainly convert between that and the property's own
 * type. Start is the one place where a tween is made and registered. Looking up, killing and
 * querying work on a snapshot from the runner, which leaves out killed tweens and those inside a
 * sequence. The end of the file publishes all this to the type system.
 */
#include "engine/anim/tween/Tweens.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/anim/tween/ColorSource.h"
#include "engine/anim/tween/Sequence.h"
#include "engine/anim/tween/TweenAnimation.h"
#include "engine/anim/tween/TweenRunner.h"
#include "engine/anim/tween/ValueTween.h"
#include "engine/ui/canvas/RectTransform.h"

namespace zorva::engine {
namespace {

// Gives the runner a share in the tween, so it plays on even if the caller drops the result. The
// concrete type is kept, which lets callers set members such as isAngles or go on building a
// sequence.
template <class T, class... Arguments>
std::shared_ptr<T> Start(Arguments&&... arguments) {
    auto tween = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    Engine::Get<TweenRunner>().Add(tween);
    return tween;
}

// Two overloads, so that TweenVector picks the right one from its Vector type; the components that
// do not fit are dropped.
void Narrow(Vector4 numbers, Vector3& vector) {
    vector = {numbers.x, numbers.y, numbers.z};
}

void Narrow(Vector4 numbers, Vector2& vector) {
    vector = {numbers.x, numbers.y};
}

// The accessors are template arguments, so the lambdas need to capture only the owner. They hold
// it by reference and rely on ValueTween's promise to call neither once the subject is destroyed,
// which is why the owner is passed as the subject too.
template <auto get, auto set, class Owner, class Vector>
std::shared_ptr<ValueTween> TweenVector(Owner& owner, Vector end, float duration) {
    const auto write = [&owner](Vector4 numbers) {
        Vector vector;
        Narrow(numbers, vector);
        (owner.*set)(vector);
    };
    return Start<ValueTween>(
        &owner, [&owner] { return Vector4((owner.*get)()); }, write, Vector4(end), duration);
}

// The number travels in x and the other three components stay 0, so the distance that
// ValueTween::Prepare returns is just the difference of the numbers: from 2 to 10 it is 8.
template <class Getter, class Setter>
TweenPtr TweenNumber(const Object* subject, Getter get, Setter set, float end, float duration) {
    return Start<ValueTween>(
        subject, [get] { return Vector4(get(), 0, 0, 0); }, [set](Vector4 numbers) { set(numbers.x); },
        Vector4(end, 0, 0, 0), duration);
}

template <auto get, auto set>
TweenPtr TweenAxis(Transform& transform, int axis, float end, float duration) {
    // Checked here, so a wrong axis fails at the call and not later inside a pass. Valid are 0, 1
    // and 2.
    CheckIndex(axis, 3);
    const auto write = [&transform, axis](float coordinate) {
        // Reads the position again at each step and replaces one coordinate: with axis 1 and
        // coordinate 5, (2, 3, 4) becomes (2, 5, 4). So tweens of different axes can run on one
        // transform at the same time.
        Vector3 position = (transform.*get)();
        position[axis] = coordinate;
        (transform.*set)(position);
    };
    return TweenNumber(
        &transform, [&transform, axis] { return (transform.*get)()[axis]; }, write, end, duration);
}

// The flag has to be set before Prepare works out the end value. Start has only queued the tween,
// so there is still time.
TweenPtr AsAngles(std::shared_ptr<ValueTween> tween) {
    tween->isAngles = true;
    return tween;
}

// Finds out at the call whether the object has a colour, so the mistake surfaces where the tween
// is asked for.
ColorSource RequireColor(EngineObject& object) {
    ColorSource source(&object);
    if (!source) Throw<ArgumentError>("A {} has no colour to tween", object.GetType().Name());
    return source;
}

// A tween matches by id or by target, and counts once if both fit. An absent key finds nothing,
// whatever ids and targets the tweens hold.
std::vector<TweenPtr> Find(const Value& key) {
    std::vector<TweenPtr> found = Engine::Get<TweenRunner>().GetTweens();
    std::erase_if(found,
                  [&](const TweenPtr& tween) { return key.IsAbsent() || (tween->id != key && tween->target != key); });
    return found;
}

// Fixes the axis at compile time, which gives MoveX, MoveY and MoveZ the same three parameters as
// Move.
template <auto start, int axis>
TweenPtr AlongAxis(Transform& transform, float end, float duration) {
    return start(transform, axis, end, duration);
}

// Gathers separate arguments into the Route that Tweens::Path takes, with the space fixed by the
// template argument.
template <Space space>
TweenPtr AlongPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                   int resolution) {
    return Tweens::Path(transform, {std::move(waypoints), type, mode, resolution, space}, duration);
}

}  // namespace

TweenPtr Tweens::Move(Transform& transform, Vector3 end, float duration) {
    return TweenVector<&Transform::GetPosition, &Transform::SetPosition>(transform, end, duration);
}

TweenPtr Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    return TweenVector<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(transform, end, duration);
}

TweenPtr Tweens::MoveAxis(Transform& transform, int axis, float end, float duration) {
    return TweenAxis<&Transform::GetPosition, &Transform::SetPosition>(transform, axis, end, duration);
}

TweenPtr Tweens::LocalMoveAxis(Transform& transform, int axis, float end, float duration) {
    return TweenAxis<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(transform, axis, end, duration);
}

// The transform's Euler angles are tweened as three numbers, and AsAngles makes them turn the
// short way round.
TweenPtr Tweens::Rotate(Transform& transform, Vector3 end, float duration) {
    return AsAngles(TweenVector<&Transform::GetEulerAngles, &Transform::SetEulerAngles>(transform, end, duration));
}

TweenPtr Tweens::LocalRotate(Transform& transform, Vector3 end, float duration) {
    return AsAngles(
        TweenVector<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, end, duration));
}

TweenPtr Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    return TweenVector<&Transform::GetLocalScale, &Transform::SetLocalScale>(transform, end, duration);
}

TweenPtr Tweens::Path(Transform& transform, PathTween::Route route, float duration) {
    return Start<PathTween>(transform, std::move(route), duration);
}

TweenPtr Tweens::AnchoredMove(RectTransform& rect, Vector2 end, float duration) {
    return TweenVector<&RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition>(rect, end, duration);
}

TweenPtr Tweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    return TweenVector<&RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta>(rect, end, duration);
}

// Works on all four channels, alpha included, so a Tint and a Fade that run together on one object
// both write its alpha.
TweenPtr Tweens::Tint(EngineObject& object, Color end, float duration) {
    const ColorSource source = RequireColor(object);
    // The lambdas outlive this call, so each holds its own copy of the source.
    return Start<ValueTween>(
        &object, [source] { return source.GetColor().ToVector4(); },
        [source](Vector4 numbers) { source.SetColor(Color(numbers)); }, end.ToVector4(), duration);
}

// Reads and writes the alpha alone, so the other channels can change while it runs.
TweenPtr Tweens::Fade(EngineObject& object, float end, float duration) {
    const ColorSource source = RequireColor(object);
    return TweenNumber(
        &object, [source] { return source.GetColor().a; }, [source](float alpha) { source.SetAlpha(alpha); }, end,
        duration);
}

// With no object to read from, the getter returns `from` whenever it is asked. From 2 to 10, a
// factor of 0.25 passes 2 + 8 * 0.25 = 4 to the function.
TweenPtr Tweens::Number(float from, float to, float duration, Callback onValue) {
    if (!onValue) throw ArgumentError("A number's tween needs a function to give its values to");
    return TweenNumber(
        nullptr, [from] { return from; }, std::move(onValue), to, duration);
}

// An otherwise empty sequence whose completion is the call. The callback sits in the tween's
// onComplete, so assigning another one to the returned tween replaces it.
TweenPtr Tweens::DelayedCall(float seconds, Callback callback) {
    const auto wait = NewSequence();
    wait->AppendInterval(seconds).onComplete = std::move(callback);
    return wait;
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    return Start<Sequence>();
}

int Tweens::Kill(const Value& idOrTarget, bool complete) {
    // The list is a snapshot that shares ownership, so callbacks may make or kill tweens during
    // the loop. The count is of the matches found before the first kill.
    const std::vector<TweenPtr> found = Find(idOrTarget);
    for (const TweenPtr& tween : found) tween->Kill(complete);
    return static_cast<int>(found.size());
}

bool Tweens::IsTweening(const Value& idOrTarget) {
    // A match that is not playing does not count.
    return std::ranges::any_of(Find(idOrTarget), &Tween::IsPlaying);
}

void Tweens::KillAll() {
    // Find is used in place of Get because without a runner there is nothing to kill.
    const auto* runner = Engine::Find<TweenRunner>();
    if (!runner) return;
    for (const TweenPtr& tween : runner->GetTweens()) {
        if (!tween->isOwnedByComponent) tween->Kill();
    }
}

// Function pointers carry no default arguments, so the braces repeat them for the last parameters:
// false for Kill's `complete`, and type, mode and resolution for the two paths. The names follow
// the order of the parameters.
void Tweens::Describe(TypeBuilder<Tweens>& type) {
    type.StaticProperty(
            "timeScale", [] { return Engine::Get<TweenRunner>().timeScale; },
            [](float scale) { Engine::Get<TweenRunner>().timeScale = scale; })
        .StaticMethod("Move", &Move)
        .Named("transform", "to", "duration")
        .StaticMethod("MoveX", &AlongAxis<MoveAxis, 0>)
        .Named("transform", "to", "duration")
        .StaticMethod("MoveY", &AlongAxis<MoveAxis, 1>)
        .Named("transform", "to", "duration")
        .StaticMethod("MoveZ", &AlongAxis<MoveAxis, 2>)
        .Named("transform", "to", "duration")
        .StaticMethod("LocalMove", &LocalMove)
        .Named("transform", "to", "duration")
        .StaticMethod("LocalMoveX", &AlongAxis<LocalMoveAxis, 0>)
        .Named("transform", "to", "duration")
        .StaticMethod("LocalMoveY", &AlongAxis<LocalMoveAxis, 1>)
        .Named("transform", "to", "duration")
        .StaticMethod("LocalMoveZ", &AlongAxis<LocalMoveAxis, 2>)
        .Named("transform", "to", "duration")
        .StaticMethod("Rotate", &Rotate)
        .Named("transform", "to", "duration")
        .StaticMethod("LocalRotate", &LocalRotate)
        .Named("transform", "to", "duration")
        .StaticMethod("Scale", &Scale)
        .Named("transform", "to", "duration")
        .StaticMethod("Path", &AlongPath<Space::World>, {PathType::Linear, PathMode::Ignore, 10})
        .Named("transform", "waypoints", "duration", "pathType", "pathMode", "resolution")
        .StaticMethod("LocalPath", &AlongPath<Space::Self>, {PathType::Linear, PathMode::Ignore, 10})
        .Named("transform", "waypoints", "duration", "pathType", "pathMode", "resolution")
        .StaticMethod("AnchoredMove", &AnchoredMove)
        .Named("rect", "to", "duration")
        .StaticMethod("SizeDelta", &SizeDelta)
        .Named("rect", "to", "duration")
        .StaticMethod("Tint", &Tint)
        .Named("target", "to", "duration")
        .StaticMethod("Fade", &Fade)
        .Named("target", "to", "duration")
        .StaticMethod("Number", &Number)
        .Named("from", "to", "duration", "onValue")
        .StaticMethod("DelayedCall", &DelayedCall)
        .Named("delay", "callback")
        .StaticMethod("Sequence", &NewSequence)
        .StaticMethod("Kill", &Kill, {false})
        .Named("idOrTarget", "complete")
        .StaticMethod("IsTweening", &IsTweening)
        .Named("idOrTarget")
        .StaticMethod("KillAll", &KillAll);
}

// A new enumerator needs its entry here to have a name. A new TweenAnimation::Kind also needs a
// case in MakeTween, which would otherwise treat it as Move.
void RegisterTweenTypes() {
    using Kind = TweenAnimation::Kind;
    RegisterEases();
    RegisterEnum<LoopType>(
        "Engine.LoopType",
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
    RegisterEnum<UpdateType>(
        "Engine.UpdateType",
        {{"Normal", UpdateType::Normal}, {"Late", UpdateType::Late}, {"Fixed", UpdateType::Fixed}});
    RegisterEnum<PathType>("Engine.PathType", {{"Linear", PathType::Linear}, {"CatmullRom", PathType::CatmullRom}});
    RegisterEnum<PathMode>("Engine.PathMode",
                           {{"Ignore", PathMode::Ignore}, {"Full3D", PathMode::Full3D}, {"Flat2D", PathMode::Flat2D}});
    RegisterEnum<Kind>("Engine.TweenAnimation.Kind", {{"Move", Kind::Move},
                                                      {"LocalMove", Kind::LocalMove},
                                                      {"Rotate", Kind::Rotate},
                                                      {"LocalRotate", Kind::LocalRotate},
                                                      {"Scale", Kind::Scale},
                                                      {"Tint", Kind::Tint},
                                                      {"Fade", Kind::Fade}});
    Register<TweenParams>("Engine.TweenParams");
    Register<Tween>("Engine.Tween");
    Register<Sequence>("Engine.Sequence");
    Register<Tweens>("Engine.Tweens");
    Register<TweenAnimation>("Engine.TweenAnimation");
}

}  // namespace zorva::engine
