#pragma once

#include "General/Tutorials/Activities/TargetUIActivity.h"

namespace Fernhollow {

/// Waits for a control to be used, with the hole or the arrow on some other element.
class DifferentTargetTapActivity final : public TargetUIActivity {
public:
    using TargetUIActivity::TargetUIActivity;

private:
    void Start() override;
};

class DifferentTargetTapActivitySettings final
    : public ActivitySettingsFor<DifferentTargetTapActivity, TutorialViewActivityTargetSettings> {
public:
    /// With both, only the hole's counts.
    Ref<UISingleTargetSettings> HoleTarget;
    Ref<UISingleTargetSettings> ArrowTarget;
};

}  // namespace Fernhollow
