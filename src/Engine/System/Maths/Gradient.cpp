/*
 * Walks the keys, which must be sorted by time, and lets each pair reached replace the colour of
 * the pair before. `InverseLerp` clamps, so times outside the keys give the colour at that end.
 */
#include "Engine/System/Maths/Gradient.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

Color Gradient::Evaluate(float time) const {
    Color color = keys.empty() ? Color::White() : keys.front().color;
    for (size_t i = 1; i < keys.size() && time > keys[i - 1].time; ++i) {
        color = Lerp(keys[i - 1].color, keys[i].color, InverseLerp(keys[i - 1].time, keys[i].time, time));
    }
    return color;
}

DESCRIBE(Gradient::Key, "Fernhollow.Engine.GradientKey") {
    type.Field("time", &Gradient::Key::time).Field("color", &Gradient::Key::color);
}

DESCRIBE(Gradient) {
    type.Field("keys", &Gradient::keys);
}

}  // namespace Fernhollow::Engine
