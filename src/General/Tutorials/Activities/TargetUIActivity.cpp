/*
 * Finds an interface element through the activity's settings and has the overlay point at it. Both
 * versions of `Start` fail, and so report at once, when the target or the overlay is missing. The
 * selectable version also wires the control before showing the overlay, so that using the control
 * reaches the overlay's `OnClick`.
 */
#include "General/Tutorials/Activities/TargetUIActivity.h"

#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"
#include "General/Tutorials/Targets/UITargetSelectable.h"

namespace Fernhollow {

void TargetUIActivity::Start() {
    IUITarget* target = FindTarget();
    if (!target || !_overlay) return Fail("Cant find target in ");
    _overlay->Show(*this, target->GOTarget());
}

void TargetUIActivity::End() {
    TutorialViewActivity::End();
    // Only a wired activity has a subscription to take back, and the control may be gone by now,
    // as `_wired` is weak.
    if (_wired) _wired->OnInteract.RemoveAll(this);
}

IUITarget* TargetUIActivity::FindTarget() const {
    const UISingleTargetSettings* target = GetSettings<TutorialViewActivityTargetSettings>()->SingleTarget();
    return target ? target->Find(_targets) : nullptr;
}

void TargetUIActivity::Wire(UITargetSelectable& target) {
    _wired = target;
    target.Target->SetEnabled(true);
    target.OnInteract.Add(this, [this] { _overlay->OnClick(); });
}

void CLickOnSelectableActivity::Start() {
    auto* target = Cast<UITargetSelectable>(FindTarget());
    if (!target || !_overlay) return Fail("Cant find target in ");
    Wire(*target);
    _overlay->Show(*this, target->GOTarget());
}

DESCRIBE(TargetUIActivity) {}
DESCRIBE(TargetUIActivitySettings) {}
DESCRIBE(CLickOnSelectableActivity) {}
DESCRIBE(CLickOnSelectableActivitySettings) {}

}  // namespace Fernhollow
