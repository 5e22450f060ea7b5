#pragma once

#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

class DialogsManager;

/// Waits until the player has read a dialog, whichever it is.
class WaitWhileDialogCompletedActivity final : public TutorialActivityBehaviour {
public:
    explicit WaitWhileDialogCompletedActivity(DialogsManager& dialogs) : _dialogs(dialogs) {}

    bool RequireCompletion() const override { return true; }

private:
    void Start() override;
    void End() override;

    DialogsManager& _dialogs;
};

class WaitWhileDialogCompletedActivitySettings final : public ActivitySettingsFor<WaitWhileDialogCompletedActivity> {};

}  // namespace Fernhollow
