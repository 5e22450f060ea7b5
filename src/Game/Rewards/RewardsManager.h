#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class ExchangeManager;
class IGameStateController;
class UIManager;
class UIWindow;

/// Hands the player a list of rewards in one go, and plays the dialogs among them one after another.
class RewardsManager final : public IInitializable, public IDisposable {
public:
    RewardsManager(UIManager& uiManager, ExchangeManager& exchangeManager, IGameStateController& gameStateController);

    /// With `goToMap`, the game switches to the map when the level-up window next closes.
    void GiveRewards(const QuestElements& items, const std::string& reason, bool goToMap = false);

    void Initialize() override;
    void Dispose() override;

    /// The level-up window has closed.
    Event<> OnRewardGived;
    /// With what was really given: a reward that is refused is logged and left out.
    Event<const QuestElements&> OnRewardsRecived;

private:
    void ShowDialogs(const QuestElements& given);
    void HandleWindowClosed(UIWindow& window);

    UIManager& _uiManager;
    ExchangeManager& _exchangeManager;
    IGameStateController& _gameStateController;
    bool _goToMap = false;
};

}  // namespace Fernhollow
