#pragma once

#include <memory>

#include "base/Callback.h"
#include "engine/anim/tween/Ease.h"

namespace zorva::engine {

class AnimationCurve;

/// How a further loop runs: from the start again, backwards, or on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };
/// When a tween moves: after Update, after LateUpdate, or after each FixedUpdate.
enum class UpdateType { Normal, Late, Fixed };

/// The settings of a tween. By themselves they are a model for `Tween::SetAs`.
class TweenParams : public Object {
public:
    static void Describe(TypeBuilder<TweenParams>& type);

    /// Each of the three kinds of easing replaces the others.
    void SetEase(Ease kind, float newOvershoot = DefaultOvershoot, float newPeriod = 0);
    void SetEaseCurve(std::shared_ptr<AnimationCurve> curve);
    /// It gets the time, the duration, the overshoot and the period, and gives the factor.
    void SetEaseFunction(Callback function);

    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// Negative for no end.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    /// Whether it runs on the unscaled clock.
    bool isIndependentUpdate = false;
    /// Without it a tween can be played again after it completes, until it is killed.
    bool autoKill = true;
    /// Only recorded: a tween is never reused, so a reference to a killed one stays harmless.
    bool isRecyclable = false;
    /// These two count until the tween starts: the end value is an offset; the duration is units per second.
    bool isRelative = false;
    bool isSpeedBased = false;
    /// For finding the tween again.
    Value id;

    /// `onStart` runs once, after the delay; `onPlay` then too, and whenever the tween goes on after a pause.
    Callback onStart, onPlay, onPause, onRewind, onUpdate, onStepComplete, onComplete, onKill;

protected:
    float Eased(float progress, float duration) const;

private:
    float overshoot = DefaultOvershoot;
    float period = 0;
    std::shared_ptr<AnimationCurve> easeCurve;
    Callback easeFunction;
};

/// A change over time. Tweens makes and runs them, and shares each with whoever keeps it. A tween reads its start value
/// when it starts, and is killed when the object that it changes is destroyed; a killed one ignores everything.
/// A callback may control any tween, and an error in one is logged.
class Tween : public TweenParams {
public:
    static void Describe(TypeBuilder<Tween>& type);

    /// Takes all the settings.
    void SetAs(const TweenParams& model) { TweenParams::operator=(model); }

    bool IsActive() const { return !isKilled; }
    bool IsPlaying() const { return isPlaying; }
    bool IsComplete() const { return isComplete; }
    /// Of one loop.
    float GetDuration() const { return duration; }
    /// Over all loops, without the delay.
    float GetElapsed() const { return static_cast<float>(position); }
    int GetCompletedLoops() const { return completedLoops; }

    void Play();
    void Pause();
    /// Back to the start value, with the delay ahead; Rewind pauses there and Restart plays.
    void Rewind();
    void Restart();
    /// Jumps to that time, which counts over all loops.
    void Goto(float time);
    /// Jumps to the end and runs the completion. An endless tween has none.
    void Complete();
    void Kill(bool complete = false);

    float timeScale = 1;
    /// Like the id; at first the object that it changes.
    Value target;
    /// Tweens::KillAll spares it.
    bool isOwnedByComponent = false;

protected:
    /// `subject` may be null.
    Tween(const Object* subject, float duration);

    /// Reads the start value, and gives the length of the way.
    virtual float Prepare() = 0;
    /// Writes the value for an eased factor, in the loop of that number.
    virtual void Show(float factor, int loop) = 0;
    /// Some time after the kill, when nothing of it is running: lets go of the functions that it holds.
    virtual void Release() {}

    /// The part of the factor that incremental loops have added.
    float IncrementOf(int loop) const { return loopType == LoopType::Incremental ? static_cast<float>(loop) : 0; }
    bool HasStarted() const { return hasStarted; }

    float duration;

private:
    friend class Sequence;
    friend class TweenRunner;

    void Advance(float seconds);
    void Seek(double time);
    void ShowPosition();
    void ReportProgress(int newLoops, bool hasJustCompleted);
    void Reset();
    /// Kills it when its object is gone.
    bool CheckAlive();
    /// Tells whether the callback has left the tween where it was.
    bool Notify(const Callback& callback);
    double FullDuration() const;

    HandleBase subject;
    double position = 0;
    float delayWaited = 0;
    int completedLoops = 0;
    /// Counts the jumps, so that one which a callback makes is noticed.
    unsigned moves = 0;
    bool hasStarted = false;
    bool isPlaying = true;
    bool isComplete = false;
    bool isKilled = false;
    bool isInSequence = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace zorva::engine
