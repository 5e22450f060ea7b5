/*
 * Finds the two keys around a time by binary search and joins them with a line that their slopes
 * may bend. The keys must be sorted by time.
 */
#include "Engine/System/Maths/Curve.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than the time, so `span` is above 0 even where two keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // The straight line between the keys, bent by however much their slopes differ from its own.
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    // From (0, 0) to (0.6, 1.1) with slope 0, `bendIn` is -1.1, which lifts the middle from 0.55
    // to 0.6875.
    const float bendOut = from.slope ? *from.slope * span - rise : 0;
    const float bendIn = next->slope ? *next->slope * span - rise : 0;
    return from.value + rise * t + t * (1 - t) * (bendOut * (1 - t) - bendIn * t);
}

DESCRIBE(Curve::Key, "Fernhollow.Engine.CurveKey") {
    type.Field("time", &Curve::Key::time).Field("value", &Curve::Key::value).Field("slope", &Curve::Key::slope);
}

DESCRIBE(Curve) {
    type.Field("keys", &Curve::keys);
}

}  // namespace Fernhollow::Engine
