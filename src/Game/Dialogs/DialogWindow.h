#pragma once

#include "Core/Dialogs/DialogWindowModels.h"
#include "Engine/Async/Task.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow::Engine {
class Label;
}

namespace Fernhollow {

class BuildingsManager;
class DialogChainData;
class DialogsManager;
class MessagesController;

/// A building's story so far as a chat, ending in its next upgrade. A new dialog is revealed message by message.
class DialogWindow final : public UIWindow {
public:
    using DialogWindowModel = Fernhollow::DialogWindowModel;

    void Construct(DialogsManager& dialogsManager, BuildingsManager& buildingsManager);

    /// A `MessengerWindowModel` is taken too, and shows its chain without a building.
    void SetModel(IModel* model) override;
    void Show() override;
    /// The dialog counts as read when the player closes its window, and not when the window is swept away with others.
    void HandleClose() override;
    void InvokeHide() override;

private:
    friend Description<DialogWindow>;

    void WhenStarted() override;

    DialogChainData* ShownChain() const;
    /// The building's name and level; without a building the template's title stays.
    void ShowHeader();
    void EnableReveal(bool enabled);
    Task<> CloseSoon();

    void HandleNextClick();
    void HandleSkipClick();
    void HandleUpgradeClick();

    Weak<Label> _header;
    Weak<Button> _nextMessageButton;
    Weak<Button> _skipButton;
    Weak<MessagesController> _messagesController;

    Weak<DialogsManager> _dialogsManager;
    Weak<BuildingsManager> _buildingsManager;
    Ref<DialogWindowModel> _model;
    float _shownAt = 0;
};

}  // namespace Fernhollow
