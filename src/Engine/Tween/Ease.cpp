/*
 * Maps a linear progress to an eased one. `Evaluate` settles both ends and the linear case itself,
 * then splits the enumeration value into a family and a form, looks up the family's In curve and
 * mirrors it for the other two forms. The enumeration therefore has to keep the order of the
 * table, with three entries to a family after `Linear`.
 */
#include "Engine/Tween/Ease.h"

#include <numbers>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness, each reaching 1 where the next begins; the lows between
// them are 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    const auto hop = [t](float middle, float low) { return 7.5625f * (t - middle) * (t - middle) + low; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f / 2.75f, 0.9375f);
    return hop(2.625f / 2.75f, 0.984375f);
}

/// The In form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> Families = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float progress) {
    // Some curves miss the ends slightly, such as InExpo with 2^-10 at 0, so the ends are set
    // here.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // OutQuad is 5, so index 4 gives family 1, the square, and form 1, Out.
    const auto index = static_cast<size_t>(ease) - 1;
    const auto in = Families.at(index / 3);
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        // Each half runs the In curve at double speed and half height: InOutQuad turns 0.25 into
        // 0.125 and 0.75 into 0.875.
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

DESCRIBE(Ease) {
    type.Value("Linear", Ease::Linear);
    type.Value("InSine", Ease::InSine).Value("OutSine", Ease::OutSine).Value("InOutSine", Ease::InOutSine);
    type.Value("InQuad", Ease::InQuad).Value("OutQuad", Ease::OutQuad).Value("InOutQuad", Ease::InOutQuad);
    type.Value("InCubic", Ease::InCubic).Value("OutCubic", Ease::OutCubic).Value("InOutCubic", Ease::InOutCubic);
    type.Value("InQuart", Ease::InQuart).Value("OutQuart", Ease::OutQuart).Value("InOutQuart", Ease::InOutQuart);
    type.Value("InQuint", Ease::InQuint).Value("OutQuint", Ease::OutQuint).Value("InOutQuint", Ease::InOutQuint);
    type.Value("InExpo", Ease::InExpo).Value("OutExpo", Ease::OutExpo).Value("InOutExpo", Ease::InOutExpo);
    type.Value("InCirc", Ease::InCirc).Value("OutCirc", Ease::OutCirc).Value("InOutCirc", Ease::InOutCirc);
    type.Value("InBack", Ease::InBack).Value("OutBack", Ease::OutBack).Value("InOutBack", Ease::InOutBack);
    type.Value("InElastic", Ease::InElastic)
        .Value("OutElastic", Ease::OutElastic)
        .Value("InOutElastic", Ease::InOutElastic);
    type.Value("InBounce", Ease::InBounce).Value("OutBounce", Ease::OutBounce).Value("InOutBounce", Ease::InOutBounce);
}

}  // namespace Fernhollow::Engine
