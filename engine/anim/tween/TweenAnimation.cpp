/*
 * Builds one tween from a component's fields when it is first needed and keeps it, so that
 * playing, pausing and restarting act on the same tween. GetTween is the way in: it hands out the
 * stored tween while that is active, and otherwise has MakeTween create one and copies the
 * settings over. When the tween completes it calls back into the component, which then runs its
 * own list of callbacks.
 */
#include "engine/anim/tween/TweenAnimation.h"

#include "base/TypeBuilder.h"
#include "engine/anim/tween/Tweens.h"
#include "engine/device/Console.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace zorva::engine {

void TweenAnimation::Awake() {
    if (autoPlay && IsEnabled() && !tween) Play();
}

Tween& TweenAnimation::GetTween() {
    if (tween && tween->IsActive()) return *tween;
    tween = MakeTween();
    // A new tween would start by itself in the next pass, so it is paused first: merely reading
    // the `tween` property must not start the animation.
    tween->Pause();
    tween->delay = delay;
    tween->ease = ease;
    tween->loops = loops;
    tween->loopType = loopType;
    tween->isRelative = isRelative;
    tween->isSpeedBased = isSpeedBased;
    tween->isIndependentUpdate = isIndependentUpdate;
    tween->autoKill = false;
    // Makes Tweens::KillAll pass over it.
    tween->isOwnedByComponent = true;
    // Goes through a method, so the callback list is read at completion and not when the tween is
    // made.
    tween->onComplete = Callback(this, &TweenAnimation::ReportCompletion);
    return *tween;
}

void TweenAnimation::Restart(bool fromHere) {
    // Dropping the old tween makes GetTween build a new one, which reads its start value afresh.
    if (fromHere) Kill();
    GetTween().Restart();
}

void TweenAnimation::Kill() {
    // The member is emptied first, so code that runs during the kill no longer finds the old tween
    // here.
    if (tween) std::exchange(tween, nullptr)->Kill();
}

TweenPtr TweenAnimation::MakeTween() const {
    switch (kind) {
        case Kind::LocalMove: return Tweens::LocalMove(*GetTransform(), endValue, duration);
        case Kind::Rotate: return Tweens::Rotate(*GetTransform(), endValue, duration);
        case Kind::LocalRotate: return Tweens::LocalRotate(*GetTransform(), endValue, duration);
        case Kind::Scale: return Tweens::Scale(*GetTransform(), endValue, duration);
        case Kind::Tint: return Tweens::Tint(ColoredPart(), endColor, duration);
        case Kind::Fade: return Tweens::Fade(ColoredPart(), endColor.a, duration);
        // Serves Kind::Move and a value outside the enum.
        default: return Tweens::Move(*GetTransform(), endValue, duration);
    }
}

EngineObject& TweenAnimation::ColoredPart() const {
    // A canvas group counts only for Fade, since Tint needs a whole colour.
    if (auto* group = GetComponent<CanvasGroup>(); group && kind == Kind::Fade) return *group;
    if (auto* graphic = GetComponent<Graphic>()) return *graphic;
    if (auto* sprite = GetComponent<SpriteRenderer>()) return *sprite;
    return Require(Require(GetComponent<Renderer>()).GetMaterial());
}

void TweenAnimation::ReportCompletion() {
    // Runs over a copy, since a callback may change the list.
    for (const Callback& callback : std::vector(onComplete)) RunGuarded("A tween's completion", callback);
}

// Member pointers carry no default arguments, so Restart's false is given again here.
void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
    type.Base<Behaviour>()
        .Field("kind", &TweenAnimation::kind)
        .Field("endValue", &TweenAnimation::endValue)
        .Field("endColor", &TweenAnimation::endColor)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("isSpeedBased", &TweenAnimation::isSpeedBased)
        .Field("isIndependentUpdate", &TweenAnimation::isIndependentUpdate)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("onComplete", &TweenAnimation::onComplete)
        .Property("tween", &TweenAnimation::GetTween)
        .Method("Play", &TweenAnimation::Play)
        .Method("Pause", &TweenAnimation::Pause)
        .Method("Rewind", &TweenAnimation::Rewind)
        .Method("Complete", &TweenAnimation::Complete)
        .Method("Restart", &TweenAnimation::Restart, {false})
        .Method("Kill", &TweenAnimation::Kill);
}

}  // namespace zorva::engine
