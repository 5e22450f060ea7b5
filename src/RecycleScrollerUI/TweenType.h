#pragma once

#include <cstdint>

namespace Fernhollow {

/// How a `RecycleScroller` eases a jump.
// clang-format off
enum class TweenType : int32_t {
    immediate, linear, spring,
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
};
// clang-format on

/// The position between the two at this share of the time.
float Eased(TweenType type, float start, float end, float progress);

}  // namespace Fernhollow
