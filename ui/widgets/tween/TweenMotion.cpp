/*
 * Turns elapsed time into a running factor and shapes that factor with an easing curve. Advance
 * moves the stored factor and settles what happens at the ends. EaseFactor is applied to the
 * result and stores nothing, so easing never alters the pace of the motion.
 */
#include "ui/widgets/tween/TweenMotion.h"

#include "engine/math/FloatMath.h"

namespace zorva::ui {
namespace {

namespace math = engine::math;

constexpr float HalfPi = 1.5707964f;
constexpr float TwoPi = 6.2831855f;

float Square(float value) {
    return value * value;
}

// Four arcs of one parabola, each shifted to its own stretch: 0.5 falls in the second and gives
// about 0.766.
float Bounce(float v) {
    constexpr float steepness = 7.5625f;
    if (v < 0.363636f) return steepness * Square(v);
    if (v < 0.727272f) return steepness * Square(v - 0.545454f) + 0.75f;
    if (v < 0.90909f) return steepness * Square(v - 0.818181f) + 0.9375f;
    return steepness * Square(v - 0.9545454f) + 0.984375f;
}

float SteeperOut(float a) {
    return 1 - Square(1 - a);
}

// Mirrors SteeperOut around the middle: 0.25 becomes 0.125.
float SteeperInOut(float a) {
    const float centered = 2 * a - 1;
    return 0.5f + SteeperOut(std::abs(centered)) * math::Sign(centered) * 0.5f;
}

}  // namespace

float EaseFactor(TweenMethod method, float factor, bool steeperCurves) {
    const float a = math::Clamp01(factor);
    const auto shaped = [&](float eased, float (*steeper)(float)) { return steeperCurves ? steeper(eased) : eased; };
    switch (method) {
        case TweenMethod::EaseIn: return shaped(1 - std::sin((1 - a) * HalfPi), Square);
        case TweenMethod::EaseOut: return shaped(std::sin(a * HalfPi), SteeperOut);
        case TweenMethod::EaseInOut: return shaped(a - std::sin(a * TwoPi) / TwoPi, SteeperInOut);
        case TweenMethod::BounceIn: return Bounce(a);
        case TweenMethod::BounceOut: return 1 - Bounce(1 - a);
        default: return a;
    }
}

float TweenMotion::GetAmountPerDelta() const {
    if (duration == 0) return 1000;
    // The sign of the duration is ignored: both 2 and -2 give 0.5 per second.
    return (isReversed ? -1 : 1) / std::abs(duration);
}

void TweenMotion::SetTweenFactor(float factor) {
    mFactor = math::Clamp01(factor);
}

bool TweenMotion::Advance(float seconds) {
    const float jump = style == TweenStyle::Once && isReversed ? -1 : 1;
    mFactor += duration == 0 ? jump : seconds * GetAmountPerDelta();
    const bool isOutside = mFactor > 1 || mFactor < 0;

    if (style == TweenStyle::Once) {
        SetTweenFactor(mFactor);
        // Landing exactly on 1 is not yet outside, so the end is then reported by the next step,
        // unless the duration is 0.
        return isOutside || duration == 0;
    }
    if (style == TweenStyle::Loop && mFactor > 1) {
        mFactor -= std::floor(mFactor);
    } else if (style == TweenStyle::PingPong && isOutside) {
        // Reflects the overshoot back inside: 1.2 becomes 0.8, and -0.2 becomes 0.2.
        mFactor = mFactor > 1 ? std::floor(mFactor) - mFactor + 1 : -mFactor - std::floor(-mFactor);
        isReversed = !isReversed;
    }
    return false;
}

}  // namespace zorva::ui
