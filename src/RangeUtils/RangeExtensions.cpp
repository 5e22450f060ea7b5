/*
 * Draws random values between the two points of a range from the engine's shared generator; the
 * argument's type picks the overload.
 */
#include "RangeUtils/RangeExtensions.h"

#include "Engine/System/Maths/Random.h"

namespace Fernhollow::RangeExtensions {

float Random(const PointRange<float>& range) {
    return Engine::Random::Shared().Range(range.MinPoint, range.MaxPoint);
}

int Random(const PointRange<int>& range) {
    return Engine::Random::Shared().Range(range.MinPoint, range.MaxPoint);
}

}  // namespace Fernhollow::RangeExtensions
