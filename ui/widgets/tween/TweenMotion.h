#pragma once

namespace zorva::ui {

enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
enum class TweenStyle { Once, Loop, PingPong };

/// The eased value of a factor, which is first clamped to 0..1.
float EaseFactor(TweenMethod method, float factor, bool steeperCurves = false);

/// A factor that runs between 0 and 1 in either direction: what the tween components and the plain Tweener share.
class TweenMotion {
public:
    /// The change of the factor per second, negative in reverse; always 1000 when the duration is 0.
    float GetAmountPerDelta() const;
    float GetTweenFactor() const { return mFactor; }
    void SetTweenFactor(float factor);

    TweenMethod method = TweenMethod::Linear;
    TweenStyle style = TweenStyle::Once;
    /// Of one pass, in seconds.
    float duration = 1;

protected:
    bool IsReversed() const { return isReversed; }
    void SetForward(bool forward) { isReversed = !forward; }
    /// Turns round; at the very start it goes forward.
    void ToggleDirection() { isReversed = mFactor > 0 && GetAmountPerDelta() > 0; }
    void RewindFactor() { mFactor = GetAmountPerDelta() < 0 ? 1 : 0; }
    /// Tells whether a Once tween has gone past its end. A reversed Loop never wraps.
    bool Advance(float seconds);

private:
    float mFactor = 0;
    bool isReversed = false;
};

}  // namespace zorva::ui
