/*
 * Declares a listener that turns game events into analytics reports. Only construction and
 * `Dispose` are public, while the handlers are private and take the data of what happened as
 * arguments. Three of the ten services passed to the constructor are kept as members, and two
 * counters carry the played time.
 */
#pragma once

#include "General/GameResources/GameResourceType.h"
#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow::Engine {
struct Product;
}

namespace Fernhollow {

class Building;
class BuildingsManager;
class EntityInstance;
class GameResourcesManager;
class IGameStateController;
class IPlayerLevelProvider;
class ItemsManager;
class MergeItemsShopManager;
class PurchaseManager;
class Quest;
class QuestsManager;
class TutorialsManager;
class UIManager;
class UIWindow;

/// The game-wide reports: balances, levels, buildings, windows, orders, purchases and the time played.
class QuillAnalyticManager final : public FeatureAnalyticManager {
public:
    QuillAnalyticManager(ItemsManager& itemsManager, GameResourcesManager& gameResourcesManager,
                         IPlayerLevelProvider& playerLevelProvider, BuildingsManager& buildingsManager,
                         UIManager& uiManager, IGameStateController& gameStateController,
                         MergeItemsShopManager& mergeItemsShopManager, QuestsManager& questsManager,
                         PurchaseManager& purchaseManager, TutorialsManager& tutorialsManager);

    void Dispose() override;

private:
    void HandleItemCreated(EntityInstance& item, const std::string& reason);
    // The change is a signed amount, so one handler can take both gains and spending.
    void HandleResourceChanged(GameResourceType type, int change, const std::string& reason);
    void SendEnergyUpdate(int change, const std::string& reason);
    void HandleLevelChanged();
    void HandleBuildingUpgraded(Building& building, Quest& paid);
    void HandleSecondTick();
    void HandleWindowOpened(UIWindow& window);
    void HandleWindowClosed(UIWindow& window);
    void HandleGameplayChanged();
    // Type and state are C strings, which suits fixed literals, while the name is a `std::string`
    // that can be built at run time.
    void SendUiChange(const char* uiType, const std::string& name, const char* state);
    void HandleShopItemBought(Quest& exchange);
    void HandleQuestComplete(Quest& quest);
    void HandleStorePurchase(const Product& product);
    void HandleTutorialStepComplete(const std::string& chainID, int step);

    // These three are held by reference and not owned, so the services have to outlive this
    // manager.
    GameResourcesManager& _gameResourcesManager;
    IPlayerLevelProvider& _playerLevelProvider;
    IGameStateController& _gameStateController;
    /// Played since the game was started.
    int _seconds = 0;
    // Starts from zero with each new manager, like the seconds.
    int _minutes = 0;
};

}  // namespace Fernhollow
