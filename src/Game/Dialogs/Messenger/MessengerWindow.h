#pragma once

#include "Engine/Async/Task.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class ChainsController;
class DialogsManager;
class MessagesController;
class MessengerWindowModel;
class PageSnapper;

/// Two pages: the chains received, and the story so far of the one chosen. The game itself does not open it.
class MessengerWindow final : public UIWindow {
public:
    void Construct(DialogsManager& dialogsManager);

    Weak<PageSnapper> ScrollSnap;
    Weak<Fernhollow::MessagesController> MessagesController;
    Weak<Fernhollow::ChainsController> ChainsController;
    Weak<Button> backButton;

    /// With a model the window opens on the second page, on the model's chain.
    void SetModel(IModel* model) override;
    void InvokeShow() override;
    void InvokeHide() override;
    void HandleBackClick();

private:
    void WhenStarted() override;
    Routine TurnToMessagesSoon();
    void HandleChangeEnd(int page);
    void HandleChainClick(const std::string& chainID);
    /// Every dialog of the chain as already read: this page has nothing to reveal them with.
    void ShowChain(const std::string& chainID);

    Weak<DialogsManager> _dialogsManager;
    Ref<MessengerWindowModel> _model;
    bool _changePageInProgress = false;
};

}  // namespace Fernhollow
