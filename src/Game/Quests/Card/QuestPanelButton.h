#pragma once

#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

namespace Engine {
class Button;
}
class QuestsManager;

/// A button that completes the quest that it is bound to.
class QuestPanelButton : public ViewModel {
public:
    void Construct(QuestsManager& questsManager);
    void Init() override;
    void OnFree() override { CleanUp(); }

    Weak<Button> QuestButton;

protected:
    virtual void CompleteQuest();
    /// Drops every listener of the button, not only its own.
    virtual void CleanUp();

private:
    void WhenDestroyed() override { CleanUp(); }

    Weak<QuestsManager> _questsManager;
};

}  // namespace Fernhollow
