#pragma once

#include "Game/Tutorials/Activities/InputHold.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

/// Makes every button, toggle and slider deaf while the step runs.
class DisableAllSeletablesActivity final : public TutorialActivityBehaviour {
    void Start() override { _hold.DisableSelectables(); }
    void End() override { _hold.Restore(); }

    InputHold _hold;
};

class DisableAllSeletablesActivitySettings final : public ActivitySettingsFor<DisableAllSeletablesActivity> {};

/// Keeps every list still while the step runs.
class DisableAllScrollsActivity final : public TutorialActivityBehaviour {
    void Start() override { _hold.DisableScrolls(); }
    void End() override { _hold.Restore(); }

    InputHold _hold;
};

class DisableAllScrollsActivitySettings final : public ActivitySettingsFor<DisableAllScrollsActivity> {};

}  // namespace Fernhollow
