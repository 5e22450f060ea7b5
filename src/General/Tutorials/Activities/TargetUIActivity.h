#pragma once

#include "General/Tutorials/Activities/TutorialViewActivity.h"

namespace Fernhollow {

class IUITarget;
class TutorialUITargetsManager;
class UITargetSelectable;

/// Shows the overlay on an element of the interface.
class TargetUIActivity : public TutorialViewActivity {
public:
    TargetUIActivity(TutorialUITargetsManager& targets, ITutorialViewController* overlay)
        : TutorialViewActivity(overlay), _targets(targets) {}

protected:
    void Start() override;
    void End() override;

    /// Null when the settings' target is not registered.
    IUITarget* FindTarget() const;
    /// Enables the control, which the step may have disabled, and makes its use the overlay's click until the end.
    void Wire(UITargetSelectable& target);

    TutorialUITargetsManager& _targets;

private:
    Weak<UITargetSelectable> _wired;
};

class TargetUIActivitySettings final
    : public ActivitySettingsFor<TargetUIActivity, TutorialViewActivityTargetSettings> {};

/// Points at a button or a toggle, and completes when the player uses it.
class CLickOnSelectableActivity final : public TargetUIActivity {
public:
    using TargetUIActivity::TargetUIActivity;

private:
    void Start() override;
};

class CLickOnSelectableActivitySettings final
    : public ActivitySettingsFor<CLickOnSelectableActivity, TutorialViewActivityTargetSettings> {};

}  // namespace Fernhollow
