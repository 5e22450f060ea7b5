/*
 * Turns a share of a jump's time into a position between its start and end. Eased limits the share
 * to 0 to 1, Shape picks the curve, and the result is blended between the two positions. Spring,
 * the exponential forms and the in-out back form are worked out here, while the other eases come
 * from the engine through a table. That table depends on the order of the enumerators on both
 * sides. Nothing is stored between calls.
 */
#include "RecycleScrollerUI/TweenType.h"

#include <array>
#include <cmath>

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"
#include "Engine/Tween/Ease.h"

namespace Fernhollow {
namespace {

/// The engine's In form of each family, in the order of `TweenType`. Both lists have Out and InOut after it.
constexpr std::array Families{Ease::InQuad, Ease::InCubic, Ease::InQuart,  Ease::InQuint, Ease::InSine,
                              Ease::InExpo, Ease::InCirc,  Ease::InBounce, Ease::InBack,  Ease::InElastic};
constexpr int FormsPerFamily = 3;
// These two bound the types that the table covers; `immediate`, `linear` and `spring` come before
// them.
constexpr int FirstEase = static_cast<int>(TweenType::easeInQuad);
constexpr int LastEase = static_cast<int>(TweenType::easeInOutElastic);

// The quotient picks the family and the remainder the form. `easeInOutCubic` is 8 and the first
// ease is 3, so index 5 gives family 1, InCubic, and form 2, its InOut.
Ease EngineEase(int type) {
    const int index = type - FirstEase;
    return static_cast<Ease>(static_cast<int>(Families.at(index / FormsPerFamily)) + index % FormsPerFamily);
}

// Starts at 0 and ends at 1, but passes the end on the way: at half time it is already about 1.05.
float Spring(float t) {
    const float swing = std::sin(t * std::numbers::pi_v<float> * (0.2f + 2.5f * t * t * t));
    return (swing * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

/// Unlike the engine's, which are pinned to 0 and 1 there, these stop a thousandth short of their ends.
float Expo(TweenType type, float t) {
    const auto in = [](float x) { return std::exp2(10 * (x - 1)); };
    if (type == TweenType::easeInExpo) return in(t);
    if (type == TweenType::easeOutExpo) return 1 - in(1 - t);
    // Each half is the In curve at double speed and half height, the second one mirrored. They
    // meet at 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// Overshoots further than the engine's, to make up for each half being half as high.
float InOutBack(float t) {
    // Negative while `a` is below about 0.72, which gives the pull back: a quarter of the way
    // through, the result is about -0.1. At 1 it gives 0.5, where the halves join.
    const auto half = [](float a) { return 0.5f * a * a * (3.5949094f * a - 2.5949094f); };
    return t < 0.5f ? half(2 * t) : 1 - half(2 - 2 * t);
}

float Shape(TweenType type, float t) {
    switch (type) {
        case TweenType::immediate: return 1;
        case TweenType::linear: return t;
        case TweenType::spring: return Spring(t);
        case TweenType::easeInOutBack: return InOutBack(t);
        // The table has these types too, so they must be picked out before it is used.
        case TweenType::easeInExpo:
        case TweenType::easeOutExpo:
        case TweenType::easeInOutExpo: return Expo(type, t);
        default: break;
    }
    const int number = static_cast<int>(type);
    // An unknown number gives 0, which holds the position at the start.
    return number >= FirstEase && number <= LastEase ? Evaluate(EngineEase(number), t) : 0;
}

}  // namespace

float Eased(TweenType type, float start, float end, float progress) {
    // Only the time is limited. The curve's value may fall outside 0 to 1, so the position can
    // overshoot.
    return Lerp(start, end, Shape(type, Clamp01(progress)));
}

// Each enumerator is registered under its own name, so a new one needs an entry here too.
DESCRIBE(TweenType) {
    using enum TweenType;
    type.Value("immediate", immediate).Value("linear", linear).Value("spring", spring);
    type.Value("easeInQuad", easeInQuad).Value("easeOutQuad", easeOutQuad).Value("easeInOutQuad", easeInOutQuad);
    type.Value("easeInCubic", easeInCubic).Value("easeOutCubic", easeOutCubic).Value("easeInOutCubic", easeInOutCubic);
    type.Value("easeInQuart", easeInQuart).Value("easeOutQuart", easeOutQuart).Value("easeInOutQuart", easeInOutQuart);
    type.Value("easeInQuint", easeInQuint).Value("easeOutQuint", easeOutQuint).Value("easeInOutQuint", easeInOutQuint);
    type.Value("easeInSine", easeInSine).Value("easeOutSine", easeOutSine).Value("easeInOutSine", easeInOutSine);
    type.Value("easeInExpo", easeInExpo).Value("easeOutExpo", easeOutExpo).Value("easeInOutExpo", easeInOutExpo);
    type.Value("easeInCirc", easeInCirc).Value("easeOutCirc", easeOutCirc).Value("easeInOutCirc", easeInOutCirc);
    type.Value("easeInBounce", easeInBounce)
        .Value("easeOutBounce", easeOutBounce)
        .Value("easeInOutBounce", easeInOutBounce);
    type.Value("easeInBack", easeInBack).Value("easeOutBack", easeOutBack).Value("easeInOutBack", easeInOutBack);
    type.Value("easeInElastic", easeInElastic)
        .Value("easeOutElastic", easeOutElastic)
        .Value("easeInOutElastic", easeInOutElastic);
}

}  // namespace Fernhollow
