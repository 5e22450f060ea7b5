#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

/// Offers to complete a quest. It only reports its buttons; whoever opens it does the rest.
class QuestsCompletionWindow final : public UIWindow {
public:
    void UpdateButton(bool isActive);

    Event<> OnComplete;
    Event<> OnGotoMerge;
    Event<> OnCompleteCheat;

    Weak<Button> completeButton;
    /// These two are optional.
    Weak<Button> gotoMergeButton;
    Weak<Button> completeCheatButton;

private:
    void WhenStarted() override;
};

}  // namespace Fernhollow
