/*
 * Computes easing factors and registers the names of the eases for scripts. Only the In form of
 * each shape is written out; EvaluateEase derives Out and InOut by mirroring it. The enum, Shapes
 * and FormNames must keep the same order, because both the evaluation and the registration work by
 * counting.
 */
#include "engine/anim/tween/Ease.h"

#include <array>

#include "base/TypeBuilder.h"
#include "engine/math/FloatMath.h"

namespace zorva::engine {
namespace {

float ElasticIn(float t, float amplitude, float period) {
    // asin needs an argument of at most 1. At t = 1 the sine is then -1 / amplitude, which makes
    // the result exactly the 1 that is wanted, up to rounding.
    amplitude = math::Max(amplitude, 1);
    const float phase = (t - 1) * 2 * math::Pi / (period > 0 ? period : 0.3f) - std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

/// Four parabolas, each a quarter as high as the one after it.
float BounceIn(float t, float, float) {
    // Time runs backwards here: x falls from 2.75 at t = 0 to 0 at t = 1. At t = 0.5, x is 1.375
    // and the second arc gives 0.25 - 0.0156 = 0.234.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

struct Shape {
    std::string_view name;
    float (*in)(float t, float overshoot, float period);
};

constexpr std::array<Shape, 10> Shapes{{
    {"Sine", [](float t, float, float) { return 1 - std::cos(t * math::Pi / 2); }},
    {"Quad", [](float t, float, float) { return t * t; }},
    {"Cubic", [](float t, float, float) { return t * t * t; }},
    {"Quart", [](float t, float, float) { return t * t * t * t; }},
    {"Quint", [](float t, float, float) { return t * t * t * t * t; }},
    {"Expo", [](float t, float, float) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t, float, float) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", ElasticIn},
    {"Back", [](float t, float overshoot, float) { return t * t * ((overshoot + 1) * t - overshoot); }},
    {"Bounce", BounceIn},
}};

enum Form { In, Out, InOut, FormCount };
constexpr std::array<std::string_view, FormCount> FormNames{"In", "Out", "InOut"};
constexpr int FirstShaped = static_cast<int>(Ease::InSine);

}  // namespace

float EvaluateEase(Ease ease, float progress, float overshoot, float period) {
    // Some shapes miss the ends, such as Expo with 2^-10 at 0, so the ends don't go through them.
    if (progress <= 0 || progress >= 1 || ease == Ease::Linear) return math::Clamp01(progress);
    // OutQuad is 6 and InSine 2, so the index is 4: 4 / 3 picks shape 1, Quad, and 4 % 3 picks
    // form 1, Out.
    const int index = static_cast<int>(ease) - FirstShaped;
    const auto in = [&](float t) { return At(Shapes, index / FormCount).in(t, overshoot, period); };
    switch (index % FormCount) {
        case In: return in(progress);
        case Out: return 1 - in(1 - progress);
        // Each half is the In shape at half size, the second one turned around. InOutQuad at 0.75
        // gives 1 - 0.25 / 2 = 0.875.
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

void RegisterEases() {
    if (typeSlot<Ease>) return;
    std::vector<std::string> names{"Linear"};
    for (const Shape& shape : Shapes) {
        for (const std::string_view form : FormNames) names.push_back(fmt::format("{}{}", form, shape.name));
    }
    std::vector<TypeBuilderBase::Enumerator> enumerators;
    int number = static_cast<int>(Ease::Linear);
    // Numbers follow the order of the names, so a shape added in one place only would shift those
    // after it.
    for (const std::string& name : names) enumerators.emplace_back(name, number++);
    typeSlot<Ease> = &TypeBuilderBase::AddEnum("Engine.Ease", enumerators, false);
}

}  // namespace zorva::engine
