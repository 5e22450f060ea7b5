/*
 * Starts a tap step whose overlay can put its hole or its arrow on another element than the
 * control to be tapped. Start finds and wires the control, then picks the two elements, and last
 * hands both to the overlay.
 */
#include "Game/Tutorials/Activities/DifferentTargetTapActivity.h"

#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/Targets/UITargetSelectable.h"

namespace Fernhollow {

void DifferentTargetTapActivity::Start() {
    const auto settings = GetSettings<DifferentTargetTapActivitySettings>();
    const UISingleTargetSettings* tapped = settings->SingleTarget();
    auto* control = tapped ? Cast<UITargetSelectable>(_targets.GetTarget(tapped->Target)) : nullptr;
    if (!control || !_overlay) return Fail("Cant find target in ");
    Wire(*control);

    const IUITarget* hole = control;
    const IUITarget* arrow = control;
    // A need flag counts only together with its target: with NeedHole on but HoleTarget empty, the
    // arrow's pair is still tried. Whichever element isn't replaced stays on the tapped control.
    if (settings->NeedHole && settings->HoleTarget) {
        hole = _targets.GetTarget(settings->HoleTarget->Target);
    } else if (settings->NeedArrow && settings->ArrowTarget) {
        arrow = _targets.GetTarget(settings->ArrowTarget->Target);
    }
    if (!hole) return Fail("Cant find hole target in ");
    if (!arrow) return Fail("Cant find arrow target in ");
    _overlay->ShowStaticAndDynamicTargets(*this, hole->GOTarget(), arrow->GOTarget());
}

DESCRIBE(DifferentTargetTapActivity) {}
DESCRIBE(DifferentTargetTapActivitySettings) {
    type.Field("HoleTarget", &DifferentTargetTapActivitySettings::HoleTarget)
        .Field("ArrowTarget", &DifferentTargetTapActivitySettings::ArrowTarget);
}

}  // namespace Fernhollow
