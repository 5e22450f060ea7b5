/*
 * Runs a label towards the number last asked for. `_target` is that number and `_shown` the one on
 * the label, and they differ while a run is under way.
 */
#include "General/ResourcesUI/Counters/TickingNumber.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"

namespace Fernhollow {

void TickingNumber::Show(int number) {
    const std::optional<int> before = std::exchange(_target, number);
    // Asking again for the same number lets a run that is under way go on undisturbed.
    if (before == number) return;
    _ticking.Kill();
    if (!before) return Write(number);

    if (bouncer && number > *before) {
        _bounce.Kill(true);
        _bounce = PunchScale(*bouncer, Vec2(0.2f), 0.4f);
    }
    // Measured from the visible number, so an interrupted run goes on without a jump: stopped at
    // 14 and sent to 20, it covers 6, and at half share writes 17. The `double` keeps the
    // difference of two far-apart integers from overflowing.
    const double distance = static_cast<double>(number) - _shown;
    if (std::abs(distance) <= 1) return Write(number);
    const auto tick = [this, from = _shown, distance](float share) { Write(RoundToInt(from + distance * share)); };
    _ticking = TweenValue(*this, 0, 1.0f, duration, tick).SetEase(Ease::OutCubic);
}

void TickingNumber::Write(int number) {
    _shown = number;
    Weak<Label>(GetObject().GetComponent<Label>())->SetText(std::to_string(number));
}

DESCRIBE(TickingNumber) {
    type.Field("duration", &TickingNumber::duration).Field("bouncer", &TickingNumber::bouncer);
}

}  // namespace Fernhollow
