/*
 * Declares a tutorial step that waits for a click, with the settings that name its widget.
 */
#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

class ITutorialViewController;
class PetStatusWidgetController;
class TutorialUITargetsManager;

/// Keeps the pet's status on screen until the player has clicked on the overlay.
class PausePetStatusWidgetActivity final : public TutorialActivityBehaviour {
public:
    PausePetStatusWidgetActivity(TutorialUITargetsManager& targets, ITutorialViewController* overlay);

    // The step is over when the click handler reports it, not when Start returns.
    bool RequireCompletion() const override { return true; }

private:
    void Start() override;
    void End() override;

    TutorialUITargetsManager& _targets;
    Weak<ITutorialViewController> _overlay;
    // Filled by Start and read by End to know which widget to release. Weak, as the screen may
    // drop it during the step.
    Weak<PetStatusWidgetController> _widget;
};

class PausePetStatusWidgetActivitySettings final : public ActivitySettingsFor<PausePetStatusWidgetActivity> {
public:
    MultiEnum WidgetTarget;
};

}  // namespace Fernhollow
