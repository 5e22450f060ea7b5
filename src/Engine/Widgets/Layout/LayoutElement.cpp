/*
 * Replaces the sizes that an object's content asks for with those given by hand, one axis at a
 * time.
 */
#include "Engine/Widgets/Layout/LayoutElement.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

LayoutSize LayoutElement::Overrule(LayoutSize content, Axis axis) const {
    const auto givenOr = [axis](Vec2 given, float fallback) {
        // Zero counts as given; only a negative value falls back.
        return Along(given, axis) >= 0 ? Along(given, axis) : fallback;
    };
    const float preferred = givenOr(_preferred, content.preferred);
    // Preferred 300 with a max of 200 gives 200; without a max it is compared with itself.
    // `Layout::SizeOf` later raises it to the minimum, which thus beats the max.
    return {givenOr(_min, content.min), std::min(preferred, givenOr(_max, preferred)),
            givenOr(_flexible, content.flexible)};
}

DESCRIBE(LayoutElement) {
    type.Field("min", &LayoutElement::_min)
        .Field("preferred", &LayoutElement::_preferred)
        .Field("flexible", &LayoutElement::_flexible)
        .Field("max", &LayoutElement::_max)
        .Field("ignoreLayout", &LayoutElement::_ignoreLayout);
}

}  // namespace Fernhollow::Engine
