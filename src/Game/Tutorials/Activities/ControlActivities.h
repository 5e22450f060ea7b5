#pragma once

#include "Engine/System/Maths/Math.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"
#include "General/Tutorials/Targets/UISingleTargetSettings.h"

namespace Fernhollow {

/// Scrolls a list to a place, where it stays after the step.
class ChangeScrollPositionActivity final : public TutorialActivityBehaviour {
public:
    explicit ChangeScrollPositionActivity(TutorialUITargetsManager& targets) : _targets(targets) {}

private:
    void Start() override;

    TutorialUITargetsManager& _targets;
};

class ChangeScrollPositionActivitySettings final : public ActivitySettingsFor<ChangeScrollPositionActivity> {
public:
    Ref<UISingleTargetSettings> Target;
    Vec2 NormalizedPosition{0};
};

/// Turns a toggle on or off, and leaves it so.
class SetToggleStateActivity final : public TutorialActivityBehaviour {
public:
    explicit SetToggleStateActivity(TutorialUITargetsManager& targets) : _targets(targets) {}

private:
    void Start() override;

    TutorialUITargetsManager& _targets;
};

class SetToggleStateActivitySettings final : public ActivitySettingsFor<SetToggleStateActivity> {
public:
    MultiEnum Target;
    bool IsOn = false;
};

}  // namespace Fernhollow
