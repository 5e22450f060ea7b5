/*
 * Turns signals from many of the game's managers into analytics events. The constructor subscribes
 * a handler to each signal; the handlers pick out the fields and hand them to `Send`, except that
 * store purchases go to `AnalyticManager` and the end of the tutorial to
 * `TutorialCompleteAttribution`. Some drop signals that are of no interest, such as items that
 * were not merged. Level, energy balance and current gameplay are looked up when a signal arrives,
 * so their three providers are kept as references and have to outlive this object's use of them.
 */
#include "Game/Analytics/QuillAnalyticManager.h"

#include "Architecture/Events/EngineEventProvider.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Analytics/TutorialCompleteAttribution.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/Quests/QuestsManager.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Submodule/Brook.Quests/Data/BoardQuests.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

namespace {

using Self = QuillAnalyticManager;

constexpr int SecondsInMinute = 60;
/// For attribution, a player who has finished this step has finished the tutorial.
constexpr const char* FinalTutorialChain = "Tutorial/BrookChain3";
constexpr int FinalTutorialStep = 1;

}  // namespace

QuillAnalyticManager::QuillAnalyticManager(ItemsManager& itemsManager, GameResourcesManager& gameResourcesManager,
                                           IPlayerLevelProvider& playerLevelProvider,
                                           BuildingsManager& buildingsManager, UIManager& uiManager,
                                           IGameStateController& gameStateController,
                                           MergeItemsShopManager& mergeItemsShopManager, QuestsManager& questsManager,
                                           PurchaseManager& purchaseManager, TutorialsManager& tutorialsManager)
    : _gameResourcesManager(gameResourcesManager),
      _playerLevelProvider(playerLevelProvider),
      _gameStateController(gameStateController) {
    Listen(itemsManager.OnItemCreatedSource, &Self::HandleItemCreated);
    Listen(gameResourcesManager.OnResourceChanged, &Self::HandleResourceChanged);
    Listen(playerLevelProvider.OnChange, &Self::HandleLevelChanged);
    Listen(buildingsManager.OnBuildingUpgraded, &Self::HandleBuildingUpgraded);
    Listen(uiManager.OnWindowOpened, &Self::HandleWindowOpened);
    Listen(uiManager.OnWindowClosed, &Self::HandleWindowClosed);
    Listen(gameStateController.OnGameplayChanged, &Self::HandleGameplayChanged);
    Listen(mergeItemsShopManager.OnItemBuy, &Self::HandleShopItemBought);
    Listen(questsManager.OnQuestComplete, &Self::HandleQuestComplete);
    Listen(purchaseManager.OnPurchaseSuccess, &Self::HandleStorePurchase);
    Listen(tutorialsManager.OnTutorialStepComplete, &Self::HandleTutorialStepComplete);
    // The tick is a static event and is added by hand, not through `Listen`, so `Dispose` has to
    // remove it by hand too.
    EngineEventProvider::OnSecondTick().Add(this, &Self::HandleSecondTick);
}

void QuillAnalyticManager::Dispose() {
    FeatureAnalyticManager::Dispose();
    // Left out, the tick would go on calling this object after its disposal.
    EngineEventProvider::OnSecondTick().RemoveAll(this);
}

void QuillAnalyticManager::HandleItemCreated(EntityInstance& item, const std::string& reason) {
    // Items created for another reason are not reported.
    if (reason == "Merge") Send("ItemMerged", {{"ID", item.model->ID}});
}

void QuillAnalyticManager::HandleResourceChanged(GameResourceType type, int change, const std::string& reason) {
    using enum GameResourceType;
    switch (type) {
        case None: return;
        case Energy: return SendEnergyUpdate(change, reason);
        // Both currencies share one event: crystals are sent as `Hard`, coins as `Soft`.
        case Crystals:
        case Coins:
            return Send("generalCurrencyUpdate",
                        {{"currency", type == Crystals ? "Hard" : "Soft"}, {"update", change}, {"source", reason}});
        case Experience:
            return Send("generalExperienceUpdate",
                        {{"update", change}, {"level", _playerLevelProvider.Get()}, {"source", reason}});
        // Any other resource names itself in the event, so a new type is reported without a change
        // here.
        default: return Send("generalResourceUpdate", {{"resource", type}, {"update", change}, {"source", reason}});
    }
}

void QuillAnalyticManager::SendEnergyUpdate(int change, const std::string& reason) {
    const int balance = _gameResourcesManager.AmountOrZero(GameResourceType::Energy);
    // Goes by the balance, not by the change, so each energy signal that arrives at a balance of 0
    // sends it again, ahead of the usual update.
    if (balance == 0) Send("EnergyEnd");
    Send("mergeEnergyUpdate", {{"update", change}, {"energyBalance", balance}, {"source", reason}});
}

void QuillAnalyticManager::HandleLevelChanged() {
    Send("NewLevel", {{"Level", _playerLevelProvider.Get()}});
}

void QuillAnalyticManager::HandleBuildingUpgraded(Building& building, Quest&) {
    // Level 1 counts as building the house; every other level is an upgrade.
    Send(building.Level() == 1 ? "BuildHouse" : "UpgradeHouse", {{"ID", building.ID()}, {"Level", building.Level()}});
}

void QuillAnalyticManager::HandleSecondTick() {
    if (++_seconds < SecondsInMinute) return;
    _seconds = 0;
    // Sixty ticks make a minute. The count goes up before it is sent, so it includes the minute
    // that has just ended.
    Send("generalTimer", {{"Minutes", ++_minutes}});
}

void QuillAnalyticManager::HandleWindowOpened(UIWindow& window) {
    SendUiChange("Window", window.type.ToString(), "Open");
}

void QuillAnalyticManager::HandleWindowClosed(UIWindow& window) {
    SendUiChange("Window", window.type.ToString(), "Close");
}

void QuillAnalyticManager::HandleGameplayChanged() {
    // A change of screen reports the new one as opened; unlike a window, the old one gets no
    // `Close`.
    SendUiChange("Screen", _gameStateController.CurrentGameplay().ToString(), "Open");
}

void QuillAnalyticManager::SendUiChange(const char* uiType, const std::string& name, const char* state) {
    Send("generalUiChange", {{"uiType", uiType}, {"name", name}, {"state", state}});
}

void QuillAnalyticManager::HandleShopItemBought(Quest& exchange) {
    const auto* price = Cast<ResourceQuestElement>(exchange.GetFirstRequire());
    // An exchange whose first requirement is not a resource has no price to report, so nothing is
    // sent.
    if (!price) return;
    const auto* item = Cast<MergeItemQuestElement>(exchange.GetFirstReward());
    // A reward that is not a merge item still sends the purchase, with no item in it.
    const auto itemID = item ? std::optional(item->entityModel->ID) : std::nullopt;
    Send("generalItemPurchase", {{"item", itemID}, {"source", price->type}, {"price", price->amount}});
}

void QuillAnalyticManager::HandleQuestComplete(Quest& quest) {
    // Quests of other categories finish without an event.
    if (quest.Category == BoardQuests::CATEGORY)
        Send("mergeOrderUpdate", {{"orderId", quest.ID}, {"state", "complete"}});
}

void QuillAnalyticManager::HandleStorePurchase(const Product& product) {
    AnalyticManager::EventPurchase(product, {AnalyticTargetTypes::All});
}

void QuillAnalyticManager::HandleTutorialStepComplete(const std::string& chainID, int step) {
    // Both have to match: another step of the same chain sends nothing.
    if (chainID == FinalTutorialChain && step == FinalTutorialStep) TutorialCompleteAttribution::Send();
}

DESCRIBE(QuillAnalyticManager) {}

}  // namespace Fernhollow
