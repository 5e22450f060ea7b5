/*
 * Fills the game's container one subsystem at a time. InstallBindings is the entry: it registers
 * the blocker that already exists in the scene, calls the helpers in turn, and closes with a few
 * services bound on their own. BindInterfacesAndSelfTo expands its arguments from left to right,
 * so the order of the arguments, of the lines in a helper and of the helper calls together makes
 * one long list. The helpers share no state but the container. AssetsManager is not bound here,
 * because Preloader hands its own instance to the main scene's container during the scene load.
 */
#include "Game/Boot/GameInstaller.h"

#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Analytics/BrambleTutorialAnalyticManager.h"
#include "Core/Bank/BankManager.h"
#include "Core/Bank/Store/PurchaseHistoryManager.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Core/Bank/Store/PurchasePointsManager.h"
#include "Core/Dialogs/ChainList/DialogChainFactory.h"
#include "Core/Dialogs/DialogQuestResourcesHandler.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/MergeBackgroundManager.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Core/Merge/Rules/MergeManager.h"
#include "Core/Merge/Rules/MergeMediator.h"
#include "Core/Merge/Selection/MergeItemUIInfoManager.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Core/Merge/Selling/MergeSellItemsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Application.h"
#include "Game/Analytics/EnergyAnalyticManager.h"
#include "Game/Analytics/QuillAnalyticManager.h"
#include "Game/Boot/Bindings.h"
#include "Game/Boot/PoolsManagerAndDiContainerMediator.h"
#include "Game/Boot/StartupLoaders.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Collections/CollectionsManager.h"
#include "Game/DebugCheats/Cheats.h"
#include "Game/Levels/LevelRewardsManager.h"
#include "Game/Mediator/GameMediator.h"
#include "Game/Pets/Rewards/DelayedRewardsManager.h"
#include "Game/RateUs/RateUsManager.h"
#include "Game/Rewards/RewardsManager.h"
#include "Game/Shop/BankAndFxMediator.h"
#include "Game/Shop/BramblePurchaseManager.h"
#include "Game/Shop/Crystals/HardCurrencyItem.h"
#include "Game/Shop/Energy/BuyEnergyManager.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "Game/Shop/Items/MergeShopItem.h"
#include "Game/Shop/ShopView.h"
#include "General/FreeTickets/FreeTicketsManager.h"
#include "General/FreeTickets/FreeTicketsQuestResourcesHandler.h"
#include "General/GameResources/BrookPlayerLevelProvider.h"
#include "General/GameResources/GameResourceDiscoveryManager.h"
#include "General/GameResources/GameResourceIconHolder.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Quests/QuestsManager.h"
#include "General/Quests/Requirements/QuestRequirementsHolder.h"
#include "General/Quests/Requirements/RequirementsManager.h"
#include "General/Tutorials/TutorialsInstaller.h"
#include "Modules/Tools/AsyncTemplateFactory.h"
#include "Submodule/Brook.Quests/Data/QuestPortraitProvider.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestsManager.h"
#include "Submodule/Brook.Quests/Generator/QuestsGenerator.h"
#include "Submodule/Brook.Quests/Pool/BrookQuestCountProvider.h"
#include "Submodule/Brook.Quests/QuestHelper.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Submodule/FXMediator/FXMediator.h"
#include "Submodule/IconHolders/MergeItemActionIconHolder.h"
#include "Submodule/IconHolders/QuestIconHolder.h"
#include "Submodule/Merge.Analytic/MergeAnalyticManager.h"
#include "Submodule/MergeInventory/BrambleMergeInventoryManager.h"
#include "Submodule/MergeView/Effects/ItemGlowSpawner.h"
#include "Submodule/MergeView/Effects/MergeBoardFXManager.h"
#include "Submodule/MergeView/Effects/PotentialMergeFXSpawner.h"
#include "Submodule/MergeView/Hints/MergeTipController.h"
#include "Submodule/MergeView/Input/MergeDragController.h"
#include "Submodule/MergeView/Input/MergeDragInput.h"
#include "Submodule/MergeView/Input/MergeSelectionController.h"
#include "Submodule/MergeView/Items/ViewItemsManager.h"
#include "Submodule/MergeView/MergeViewActivationManager.h"
#include "Submodule/MergeView/MergeViewAnimator.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Audio/SoundCoreManager.h"
#include "Subsystem/FX/FXManager.h"
#include "Subsystem/Game/GameStateController.h"
#include "Subsystem/Loader/LoaderManager.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "Subsystem/Save/AutoSaveManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/Screens/ScreensManager.h"
#include "Subsystem/Timers/GlobalTimersManager.h"
#include "Subsystem/UI/Bubbles/UIBubblesManager.h"
#include "Subsystem/UI/HUD/HUDManager.h"
#include "Subsystem/UI/UIBlocker.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIManagerLoader.h"

namespace Fernhollow {

namespace {

// SaveManager stands first, so AutoSaveManager follows it in the creation order. GameStarter takes
// both: it locks and frees the first, and forces saves through the second.
void BindSaves(DiContainer& container) {
    BindInterfacesAndSelfTo<SaveManager, AutoSaveManager>(container);
}

// This group follows only the blocker, so a service added at the end of either line here still
// comes before SaveManager and all the gameplay services.
void BindAnalytics(DiContainer& container) {
    BindInterfacesAndSelfTo<MergeAnalyticManager, BrambleTutorialAnalyticManager>(container);
    BindInterfacesAndSelfTo<QuillAnalyticManager, EnergyAnalyticManager>(container);
}

void BindUI(DiContainer& container) {
    BindInterfacesAndSelfTo<UIManager, HUDManager, UIBubblesManager>(container);
}

void BindBaseModules(DiContainer& container) {
    // GameStateController is what GameStateLoader takes by reference to switch to the board at the
    // end of loading.
    BindInterfacesAndSelfTo<GameMediator, ScreensManager, GameStateController>(container);
    // PoolsManager goes before its mediator, which takes it in the constructor and subscribes to
    // it in Initialize. An object that a pool creates before that subscription is not injected by
    // the mediator.
    BindInterfacesAndSelfTo<GlobalTimersManager, PoolsManager, PoolsManagerAndDiContainerMediator>(container);
    BindInterfacesAndSelfTo<GameResourcesManager, SoundCoreManager, RewardsManager>(container);
    BindInterfacesAndSelfTo<GameResourceIconHolder, QuestIconHolder, MergeItemActionIconHolder>(container);
    BindInterfacesAndSelfTo<FreeTicketsManager, DelayedRewardsManager, LevelRewardsManager>(container);
}

void BindQuests(DiContainer& container) {
    BindInterfacesAndSelfTo<QuestHelper, RequirementsManager, ExchangeManager, QuestsManager>(container);
    BindInterfacesAndSelfTo<FreeTicketsQuestResourcesHandler, QuestRequirementsHolder>(container);
    BindInterfacesAndSelfTo<BrookQuestsManager, QuestPortraitProvider, QuestsGenerator>(container);
    BindInterfacesAndSelfTo<BrookPlayerLevelProvider, BrookQuestCountProvider>(container);
    // Bound as a factory, because the behaviours are made on demand, while each class above is one
    // shared service.
    container.BindFactory<QuestGeneratorBucketBehaviour::Factory>();
}

void BindStore(DiContainer& container) {
    // Creation does not finish the setup of BramblePurchaseManager: GameStarter calls its
    // Initialize once loading is complete, just before it announces that the game has started.
    BindInterfacesAndSelfTo<BankManager, PurchaseManager, MergeItemsShopManager, BramblePurchaseManager>(container);
    BindInterfacesAndSelfTo<BuyEnergyManager, PurchasePointsManager, PurchaseHistoryManager>(container);
}

// FXCollectBonusManager and FXMediator get the scene objects they work with later, through
// SetDependency, when UISceneDependencyHandler is injected. Their constructors cannot count on
// those objects.
void BindEffects(DiContainer& container) {
    BindInterfacesAndSelfTo<FXManager, FXCollectBonusManager, BankAndFxMediator, FXMediator>(container);
}

void BindMergeBoard(DiContainer& container) {
    BindInterfacesAndSelfTo<InventoryModel, ViewItemsManager, MergeViewAnimator>(container);
    BindInterfacesAndSelfTo<MergeManager, MergeMediator, MergeViewActivationManager>(container);
    BindInterfacesAndSelfTo<MergeItemUIInfoManager, MergeScreenModel>(container);
    BindInterfacesAndSelfTo<MergeCoreManager, MergeBackgroundManager, BoardsManager, ItemsManager>(container);
    BindInterfacesAndSelfTo<MergeDragController, MergeDragInput, MergeBoardFXManager, MergeSelectionController>(
        container);
    BindInterfacesAndSelfTo<PotentialMergeFXSpawner, MergeBoardGeneratorIdleFXSpawner>(container);
    BindInterfacesAndSelfTo<MergeBoardResourceMaxLevelFXSpawner, RewardsQueueManager, MergeTipController>(container);
    BindInterfacesAndSelfTo<MergeSellItemsManager, MergeDiscoveryManager>(container);
    // BrambleMergeInventoryManager answers for InventoryManager, so code that needs the inventory
    // should ask for the contract. Unlike the services above, it is not marked eager: its place in
    // this list does not by itself get it created at startup.
    DecorateInterfacesAndSelfTo<InventoryManager, BrambleMergeInventoryManager>(container);
}

void BindFactories(DiContainer& container) {
    // Eager but without AsInterfaces, so it is not offered under any interface, unlike the
    // services bound through the helper template.
    container.Bind<DialogChainFactory>().Eager();
    InstallTutorialFactories(container);
    // These three make shop views on request, so what is bound is the factory and not a view.
    container.BindFactory<ShopView::Factory>();
    container.BindFactory<HardCurrencyItem::Factory>();
    container.BindFactory<MergeShopItem::Factory>();
}

void BindLoaders(DiContainer& container) {
    // A bare Bind is enough here, because GameStarter asks for LoaderManager by its own class.
    container.Bind<LoaderManager>();
    // The loaders are exposed through their interfaces alone. Line order does not decide between
    // different priorities: GameStateLoader returns 30 and AssetsManagerLoader returns 10, so the
    // board is shown after the blocking content is fetched, although it is bound first. Only
    // loaders of equal priority depend on their order here.
    container.Bind<GameStateLoader>().AsInterfaces();
    container.Bind<UIManagerLoader>().AsInterfaces();
    container.Bind<AssetsManagerLoader>().AsInterfaces();
}

}  // namespace

void GameInstaller::InstallBindings(DiContainer& container) {
    // The blocker is a scene object, so the existing instance is bound and the container does not
    // construct one. The field is dereferenced here, which means that it must be filled before the
    // installer runs.
    container.BindInstance(*_uiBlocker).AsSelf().AsInterfaces();
    BindAnalytics(container);
    BindSaves(container);
    BindUI(container);
    BindBaseModules(container);
    BindQuests(container);
    BindStore(container);
    BindEffects(container);
    // Tutorials are bound in two parts: this call places them ahead of the merge board, while
    // InstallTutorialFactories runs later, inside BindFactories. Moving this line changes their
    // place among the services.
    InstallTutorials(container);
    BindMergeBoard(container);
    BindInterfacesAndSelfTo<MechanicsStatusesManager>(container);
    BindInterfacesAndSelfTo<DialogsManager, DialogQuestResourcesHandler>(container);
    BindFactories(container);
    BindLoaders(container);
    // Being last in the list, these four are placed after the board, quest and store services.
    // Append a new service here if it has to come after all of those.
    BindInterfacesAndSelfTo<BuildingsManager, CollectionsManager, GameResourceDiscoveryManager, RateUsManager>(
        container);
    container.Bind<AsyncTemplateFactory>();
    // Release builds skip this call, so no service may depend on anything that the cheats bind.
    if (Application::Current().IsDebugBuild) Cheats::Init(container);
}

DESCRIBE(GameInstaller) {
    type.Field("_uiBlocker", &GameInstaller::_uiBlocker);
}

}  // namespace Fernhollow
