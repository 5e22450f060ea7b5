#pragma once

#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

class SaveManager;
class TutorialsManager;

/// Lets the game be saved while the step runs. It does nothing in a chain's first step, which starts before the lock.
class UnlockSaveActivity final : public TutorialActivityBehaviour {
public:
    UnlockSaveActivity(SaveManager& saveManager, TutorialsManager& tutorials)
        : _saveManager(saveManager), _tutorials(tutorials) {}

private:
    void Start() override;
    void End() override;

    SaveManager& _saveManager;
    TutorialsManager& _tutorials;
};

class UnlockSaveActivitySettings final : public ActivitySettingsFor<UnlockSaveActivity> {};

}  // namespace Fernhollow
