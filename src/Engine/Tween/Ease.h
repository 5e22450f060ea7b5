// The usual shapes of a movement over time.
#pragma once

namespace Fernhollow::Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to progress 0 and exactly 1 from progress 1; Back and Elastic overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace Fernhollow::Engine
