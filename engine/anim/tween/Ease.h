#pragma once

namespace zorva::engine {

/// Scripts pass these as numbers. After Linear, each shape comes as In, Out and InOut.
// clang-format off
enum class Ease {
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The overshoot with which a Back ease goes a tenth too far.
inline constexpr float DefaultOvershoot = 1.70158f;

/// Maps 0..1 to a factor that is exactly 0 and 1 at the ends. `overshoot` is that of Back and the amplitude of Elastic;
/// `period` is Elastic's, as a share of the whole, and 0.3 unless positive.
float EvaluateEase(Ease ease, float progress, float overshoot = DefaultOvershoot, float period = 0);

void RegisterEases();

}  // namespace zorva::engine
