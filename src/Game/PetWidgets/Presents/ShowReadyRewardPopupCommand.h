#pragma once

#include "Game/PetWidgets/Presents/ReadyRewardPopupModel.h"
#include "Modules/Tools/Commands/ICommandHandler.h"

namespace Fernhollow {

class IGameStateController;
class UIManager;

/// Shows a ready gift once the screens have settled. Its outcome is false if that is not on the pets screen.
class ShowReadyRewardPopupCommand final : public IAsyncCommand {
public:
    explicit ShowReadyRewardPopupCommand(ReadyRewardPopupModel& popupModel) : PopupModel(popupModel) {}

    const Ref<ReadyRewardPopupModel> PopupModel;
};

class ShowReadyRewardPopupCommandHandler final : public IAsyncCommandHandler {
public:
    ShowReadyRewardPopupCommandHandler(UIManager& uiManager, IGameStateController& gameStateController)
        : _uiManager(uiManager), _gameStateController(gameStateController) {}

    const Type& CommandType() const override;
    Task<bool> Execute(IAsyncCommand& command) override;

private:
    Task<bool> ShowPopup(Ref<ReadyRewardPopupModel> model);

    UIManager& _uiManager;
    IGameStateController& _gameStateController;
};

}  // namespace Fernhollow
