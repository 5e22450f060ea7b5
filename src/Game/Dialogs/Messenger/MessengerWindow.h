#pragma once

#include "Engine/Async/Task.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class ChainsController;
class MessagesController;
class MessengerWindowModel;
class PageSnapper;

/// Two pages: the chains received, and a page for the messages of one. The game does not open it, and nothing fills
/// the second page.
class MessengerWindow final : public UIWindow {
public:
    Weak<PageSnapper> ScrollSnap;
    Weak<Fernhollow::MessagesController> MessagesController;
    Weak<Fernhollow::ChainsController> ChainsController;
    Weak<Button> backButton;

    /// With a model the window opens on the second page.
    void SetModel(IModel* model) override;
    void InvokeShow() override;
    void InvokeHide() override;
    void HandleBackClick();

private:
    void WhenStarted() override;
    Routine TurnToMessagesSoon();
    void HandleChangeEnd(int page);
    void HandleChainClick();

    Ref<MessengerWindowModel> _model;
    bool _changePageInProgress = false;
};

}  // namespace Fernhollow
