/*
 * Keeps the clock, the loops and the life of a tween, while derived classes supply Prepare and
 * Show. Advance uses up the delay and passes the rest to Seek, which fixes the position, has
 * ShowPosition write the eased value and then reports progress to the callbacks. A callback may
 * move or kill the tween it comes from, so each jump raises `moves`, and code that calls out
 * compares it afterwards before going on. Kill is final: it clears the settings, and later jumps
 * stop at CheckAlive.
 */
#include "engine/anim/tween/Tween.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/FloatMath.h"

namespace zorva::engine {
namespace {

/// A tiny looping duration must not hold up the frame with its callbacks.
constexpr int MostStepsReportedAtOnce = 100;

}  // namespace

void TweenParams::SetEase(Ease kind, float newOvershoot, float newPeriod) {
    ease = kind;
    overshoot = newOvershoot;
    period = newPeriod;
    // This clears the function as well, so the plain ease is all that is left for Eased to find.
    SetEaseCurve(nullptr);
}

void TweenParams::SetEaseCurve(std::shared_ptr<AnimationCurve> curve) {
    easeCurve = std::move(curve);
    easeFunction = nullptr;
}

void TweenParams::SetEaseFunction(Callback function) {
    easeCurve = nullptr;
    easeFunction = std::move(function);
}

float TweenParams::Eased(float progress, float duration) const {
    // The function works in seconds, so without a duration the curve or the plain ease decides.
    if (easeFunction && duration > 0) return easeFunction(progress * duration, duration, overshoot, period).ToFloat();
    if (easeCurve && easeCurve->GetLength() > 0)
        return easeCurve->Evaluate(progress * easeCurve->GetKeys().back().time);
    return EvaluateEase(ease, progress, overshoot, period);
}

// A negative duration or NaN becomes 0.
Tween::Tween(const Object* subject, float duration)
    : target(subject), duration(duration > 0 ? duration : 0), subject(subject) {}

void Tween::Play() {
    if (isKilled || isPlaying || isComplete) return;
    isPlaying = true;
    // Before the start nothing is reported here, because Seek reports onPlay right after onStart.
    if (hasStarted) Notify(onPlay);
}

void Tween::Pause() {
    if (std::exchange(isPlaying, false)) Notify(onPause);
}

void Tween::Rewind() {
    // Read before Reset clears both, so that rewinding a tween still at its start stays silent.
    const bool hasMoved = position > 0 || isComplete;
    isPlaying = false;
    Reset();
    if (hasMoved) Notify(onRewind);
}

void Tween::Restart() {
    Reset();
    Play();
}

void Tween::Goto(float time) {
    // A jump skips whatever is left of the delay.
    delayWaited = delay;
    if (std::isfinite(time)) Seek(time);
}

void Tween::Complete() {
    if (loops >= 0 && !isComplete) Seek(math::Infinity);
}

void Tween::Kill(bool complete) {
    // A callback may drop the last reference to the tween while this still runs.
    const auto kept = shared_from_this();
    if (complete) Complete();
    // Completing may already have killed the tween through autoKill; onKill still runs once.
    if (std::exchange(isKilled, true)) return;
    isPlaying = false;
    Notify(onKill);
    // The callbacks may hold whatever holds this tween.
    SetAs(TweenParams());
    target = nullptr;
}

void Tween::Advance(float seconds) {
    seconds *= timeScale;
    if (delayWaited < delay) {
        delayWaited += seconds;
        if (delayWaited < delay) return;
        // What is left of the step after the delay counts as movement: with a delay of 1, 0.9
        // waited and a step of 0.3, the tween moves 0.2.
        seconds = delayWaited - delay;
    }
    Seek(position + seconds);
}

void Tween::Seek(double time) {
    if (!CheckAlive()) return;
    const auto kept = shared_from_this();
    ++moves;
    if (!std::exchange(hasStarted, true)) {
        // The start value is read at the first jump, so changes made to the object during the
        // delay count.
        const float way = Prepare();
        // Until now the duration held a speed: a way of 10 at 5 units per second takes 2 seconds.
        if (isSpeedBased && duration > 0) duration = way / duration;
        // If a callback has jumped elsewhere or killed the tween, that stands and this jump is
        // dropped.
        if (!Notify(onStart) || !Notify(onPlay)) return;
    }

    const int loopsBefore = completedLoops;
    const bool wasComplete = std::exchange(isComplete, time >= FullDuration());
    position = time > 0 ? std::min(time, FullDuration()) : 0;
    // With 3 loops of 2 seconds, time 5 gives 2 completed loops and time 6 gives 3. The check on
    // the duration avoids a division by zero.
    completedLoops = isComplete ? std::max(loops, 1) : duration > 0 ? SaturatingCast<int>(position / duration) : 0;
    if (isComplete) isPlaying = false;

    const unsigned move = moves;
    ShowPosition();
    // Showing a sequence runs the callbacks of its items, which may have moved it. A jump
    // backwards gives a negative number of new loops and reports no steps.
    if (moves == move) ReportProgress(completedLoops - loopsBefore, isComplete && !wasComplete);
}

void Tween::ShowPosition() {
    // A complete tween stays at the end of its last loop instead of entering another: after 3
    // loops, that is loop 2 at progress 1.
    const int loop = completedLoops - (isComplete ? 1 : 0);
    const float progress = isComplete || duration == 0 ? 1 : static_cast<float>(position / duration - loop);
    const bool isReturning = loopType == LoopType::Yoyo && loop % 2 == 1;
    // Mirroring the progress before easing retraces the same values, so two yoyo loops end on the
    // start value.
    const float factor = Eased(isReturning ? 1 - progress : progress, duration);
    if (CheckAlive()) Show(factor, loop);
}

void Tween::ReportProgress(int newLoops, bool hasJustCompleted) {
    if (!Notify(onUpdate)) return;
    for (int step = 0; step < std::min(newLoops, MostStepsReportedAtOnce); ++step) {
        if (!Notify(onStepComplete)) return;
    }
    // In a sequence the tween must survive its end, since the sequence may wind it back or play it
    // again.
    if (hasJustCompleted && Notify(onComplete) && autoKill && !isInSequence) Kill();
}

void Tween::Reset() {
    if (!CheckAlive()) return;
    ++moves;
    position = delayWaited = 0;
    completedLoops = 0;
    isComplete = false;
    // hasStarted stays set, so playing again neither reads a new start value nor repeats onStart.
    if (hasStarted) Show(0, 0);
}

bool Tween::CheckAlive() {
    // An id without a living object means that the object is gone. A tween made without a subject,
    // such as a sequence, has no id and lives on.
    if (!isKilled && subject.Id() && !subject) Kill();
    return !isKilled;
}

bool Tween::Notify(const Callback& callback) {
    if (!callback) return !isKilled;
    const auto kept = shared_from_this();
    const unsigned move = moves;
    RunGuarded("A tween's callback", callback);
    // False tells the caller to stop, because the tween was killed or has jumped during the
    // callback.
    return !isKilled && moves == move;
}

double Tween::FullDuration() const {
    // Zero loops count as one. The product is a double, so long runs of many loops keep their
    // precision.
    return loops < 0 ? math::Infinity : static_cast<double>(duration) * std::max(loops, 1);
}

// The ease goes through SetEase rather than straight to the field, so that a script's choice also
// removes a curve or function set before.
void TweenParams::Describe(TypeBuilder<TweenParams>& type) {
    type.Constructor<>()
        .Field("delay", &TweenParams::delay)
        .Property(
            "ease", [](TweenParams& self) { return self.ease; },
            [](TweenParams& self, Ease kind) { self.SetEase(kind); })
        .Field("loops", &TweenParams::loops)
        .Field("loopType", &TweenParams::loopType)
        .Field("updateType", &TweenParams::updateType)
        .Field("isIndependentUpdate", &TweenParams::isIndependentUpdate)
        .Field("autoKill", &TweenParams::autoKill)
        .Field("isRecyclable", &TweenParams::isRecyclable)
        .Field("isRelative", &TweenParams::isRelative)
        .Field("isSpeedBased", &TweenParams::isSpeedBased)
        .Field("id", &TweenParams::id)
        .Field("onStart", &TweenParams::onStart)
        .Field("onPlay", &TweenParams::onPlay)
        .Field("onPause", &TweenParams::onPause)
        .Field("onRewind", &TweenParams::onRewind)
        .Field("onUpdate", &TweenParams::onUpdate)
        .Field("onStepComplete", &TweenParams::onStepComplete)
        .Field("onComplete", &TweenParams::onComplete)
        .Field("onKill", &TweenParams::onKill);
}

void Tween::Describe(TypeBuilder<Tween>& type) {
    type.Base<TweenParams>()
        .Field("timeScale", &Tween::timeScale)
        .Field("target", &Tween::target)
        .Method("IsActive", &Tween::IsActive)
        .Method("IsPlaying", &Tween::IsPlaying)
        .Method("IsComplete", &Tween::IsComplete)
        .Method("Duration", &Tween::GetDuration)
        .Method("Elapsed", &Tween::GetElapsed)
        .Method("CompletedLoops", &Tween::GetCompletedLoops)
        .Method("Play", &Tween::Play)
        .Method("Pause", &Tween::Pause)
        .Method("Rewind", &Tween::Rewind)
        .Method("Restart", &Tween::Restart)
        .Method("Goto", &Tween::Goto)
        .Named("seconds")
        .Method("Complete", &Tween::Complete)
        .Method("Kill", &Tween::Kill, {false})
        .Named("complete");
}

}  // namespace zorva::engine
