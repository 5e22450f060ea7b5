/*
 * Gives a list of rewards through the exchange manager, announces those that were accepted, then
 * opens or queues a window for the dialogs among them. Apart from that, it waits for the level-up
 * window to close, which it hears of only between Initialize and Dispose. The two halves share one
 * flag, which says whether that closing leads to the map.
 */
#include "Game/Rewards/RewardsManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Dialogs/DialogQuestElement.h"
#include "Core/Dialogs/DialogWindowModels.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

RewardsManager::RewardsManager(UIManager& uiManager, ExchangeManager& exchangeManager,
                               IGameStateController& gameStateController)
    : _uiManager(uiManager), _exchangeManager(exchangeManager), _gameStateController(gameStateController) {}

void RewardsManager::GiveRewards(const QuestElements& items, const std::string& reason, bool goToMap) {
    if (items.empty()) return;
    // Stored before the rewards are tried, so the choice holds even if all of them are refused. An
    // empty list leaves the earlier choice as it was.
    _goToMap = goToMap;

    QuestElements given;
    for (const auto& item : Snapshot(items)) {
        if (_exchangeManager.TryGiveResource(*item, reason)) {
            given.push_back(item);
        } else {
            Log::Error("The reward of {0} {1} for {2} was refused", item->amount, item->GetType().Name(), reason);
        }
    }
    if (given.empty()) return;
    OnRewardsRecived(given);
    ShowDialogs(given);
}

void RewardsManager::Initialize() {
    _uiManager.OnWindowClosed.Add(this, &RewardsManager::HandleWindowClosed);
}

void RewardsManager::Dispose() {
    _uiManager.OnWindowClosed.RemoveAll(this);
    OnRewardGived.Clear();
}

void RewardsManager::ShowDialogs(const QuestElements& given) {
    // Asked once, before the loop opens a window itself. With no window showing, three dialogs
    // give one Show and two queue entries; otherwise all three are queued.
    bool showAtOnce = !_uiManager.IsSomeWindowShowing();
    for (const auto& item : given) {
        const auto* dialog = item->As<DialogQuestElement>();
        if (!dialog) continue;
        const auto model = New<MessengerWindowModel>(dialog->DialogChainID.ID);
        if (std::exchange(showAtOnce, false)) {
            _uiManager.Show(DialogWindowType::DialogWindow, model);
        } else {
            _uiManager.AddInQueue(DialogWindowType::DialogWindow, model);
        }
    }
}

void RewardsManager::HandleWindowClosed(UIWindow& window) {
    if (window.type != PetsWindowType::LevelUpWindow) return;
    OnRewardGived();
    // Read after the event, so a listener that gives more rewards can still change the choice.
    if (_goToMap) _gameStateController.SwitchGame(GameplayTypeExtended::MAP);
}

DESCRIBE(RewardsManager) {}

}  // namespace Fernhollow
