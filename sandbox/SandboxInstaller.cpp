/*
 * Registers the sandbox's managers, sources and handlers with the container it is given, not with
 * its parent as the pets screen's installers do. InstallBindings calls four helper groups in turn,
 * then adds analytics, bank offers and notifications. BindInterfacesAndSelfTo makes a type answer
 * for itself and for its interfaces; where only some interfaces should be answered for, the code
 * spells them out with Bind and As. The sequence matters, so add a new type after those that it
 * reads.
 */
#include "sandbox/SandboxInstaller.h"

#include "Core/Analytics/DialogsAnalyticManager.h"
#include "Core/Analytics/GeneralAnalyticParamsManager.h"
#include "Core/Customizations/Models/PetCustomizationModelFactory.h"
#include "Core/Customizations/Models/RoomCustomizationModelFactory.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/Rewards/CustomizationRandomRewardsManager.h"
#include "Core/Customizations/Rewards/ItemCustomizationHandlers.h"
#include "Core/Customizations/Rewards/ItemsDuster.h"
#include "Core/Customizations/Rewards/RandomCustomizationQuestResourcesHandler.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Customizations/Skins/SkeletonSkinModel.h"
#include "Core/Pets/Interaction/GetPetInteractionsSettingsCommand.h"
#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Core/Pets/Interaction/PetsInteractionMediator.h"
#include "Core/Pets/PetsInboxManager.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/States/PetsExcitedStateManager.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Core/Pets/States/PetsSleepStateManager.h"
#include "Core/Pets/Triggers/PetDemandStateTrigger.h"
#include "Core/Pets/Triggers/PetExcitedStateTrigger.h"
#include "Core/Pets/Triggers/PetMagicalStateTrigger.h"
#include "Core/Pets/Triggers/PetSleepStateTrigger.h"
#include "Core/Slots/Rewards/SlotQuestHandlers.h"
#include "Core/Slots/RoomInitializer.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Injection/Factory.h"
#include "Engine/Reflection/Describe.h"
#include "Game/BankOffers/BankAnalyticManager.h"
#include "Game/BankOffers/DailyDeals/DailyDealsManager.h"
#include "Game/BankOffers/Generator/BankOffersGenerator.h"
#include "Game/BankOffers/Generator/CurrencyConverts.h"
#include "Game/BankOffers/Views/BankOfferItemView.h"
#include "Game/Boot/Bindings.h"
#include "Game/Notifications/NotificationsInstaller.h"
#include "Game/PetWidgets/Presents/ShowReadyRewardPopupCommand.h"
#include "Game/Pets/Rewards/GivePetRewardsCommand.h"
#include "Game/Pets/Screen/EvolvePetCommand.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "Modules/Tools/Commands/CommandLocator.h"
#include "Prestige/PrestigeManager.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/Brook.Quests/PetChains/BrookAdditionalQuestsManager.h"
#include "Submodule/Brook.Quests/Pool/BrookPoolQuestSource.h"
#include "Submodule/Brook.Quests/Pool/BrookQuestPool.h"
#include "Submodule/Brook.Quests/Pool/BrookQuestPoolElement.h"
#include "Submodule/Brook.Quests/Pool/BrookStartQuestSource.h"
#include "Submodule/Pets.Analytic/CustomizationAnalyticManager.h"
#include "Submodule/Pets.Analytic/PetAnalyticManager.h"
#include "Submodule/Pets.Analytic/PetInSlotAnalyticManager.h"
#include "Submodule/Pets.Analytic/PetQuestsAnalyticManager.h"
#include "Submodule/Pets.Analytic/PrestigeRewardsAnalyticManager.h"
#include "Submodule/Pets.Analytic/SlotAnalyticManager.h"
#include "Submodule/Pets.Quests/Generator/QuestGenerator.h"
#include "Submodule/Pets.Quests/PetLevelProvider.h"
#include "Submodule/Pets.Quests/PetsExcitedStateManagerAndQuestsMediator.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/Pets.Quests/Rewards/PetDemandQuestResourcesHandler.h"
#include "Submodule/Pets.Quests/Rewards/PetEvolutionPointsQuestResourcesHandler.h"
#include "Submodule/Pets.Quests/Sources/QuestGeneratorWithStartedChains.h"
#include "Submodule/Pets.Quests/Sources/StartedQuestsSource.h"
#include "Submodule/PetsGenerator/PetGenerator.h"
#include "Submodule/PetsGenerator/PetPriceDataProvider.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "sandbox/Pets/CustomizationIcons.h"
#include "sandbox/Pets/NewPetQuests.h"

namespace Fernhollow {

namespace {

/// They load in this order, and each reads those before it.
void BindPets(DiContainer& container) {
    // These head the list, so that they are loaded before the state managers, triggers and
    // analytics below. PetsInSlotsManager has to stay behind PetsManager and SlotsManager to read
    // them.
    BindInterfacesAndSelfTo<PetsManager, PetsInboxManager, SlotsManager, PetsInSlotsManager>(container);
    BindInterfacesAndSelfTo<RoomInitializer, SlotQuestResourceHandler, SlotLevelQuestHandler>(container);
    // The state managers go before the triggers bound below; a trigger moved above this line would
    // load before them.
    BindInterfacesAndSelfTo<PetsSleepStateManager, PetsMagicalStateManager, PetsExcitedStateManager>(container);
    BindInterfacesAndSelfTo<PetsInteractionManager, PetsInteractionMediator>(container);
    BindInterfacesAndSelfTo<PetSleepStateTrigger, PetMagicalStateTrigger>(container);
    BindInterfacesAndSelfTo<PetExcitedStateTrigger, PetDemandStateTrigger>(container);
    // Callers such as PetGrowthLinks know only the command and ICommandLocator, not the handler,
    // so a missing binding here would not show up at compile time.
    BindInterfacesAndSelfTo<GetPetInteractionsSettingsCommandHandler, GivePetRewardsCommandHandler>(container);
    // AdoptionLinks and PetGrowthLinks both work through this mediator: the first buys pets with
    // it, the second asks it about evolving and has it move pets to the collection.
    BindInterfacesAndSelfTo<PetsViewMediator, EvolvePetCommandHandler, ShowReadyRewardPopupCommandHandler>(container);
    // PetGenerator supplies the offers that AdoptionLinks searches when a purchase is confirmed.
    BindInterfacesAndSelfTo<CommandLocator, PetPriceDataProvider, PetGenerator, PrestigeRewardsManager>(container);
    BindInterfacesAndSelfTo<PetAnalyticManager, PetInSlotAnalyticManager, SlotAnalyticManager>(container);
}

void BindCustomizations(DiContainer& container) {
    // PrestigeManager comes later than PrestigeRewardsManager, which BindPets has already bound;
    // keep that in mind before making the latter read it while loading.
    BindInterfacesAndSelfTo<PetsCustomizationsManager, RoomsCustomizationsManager, PrestigeManager>(container);
    BindInterfacesAndSelfTo<PetCustomizationQuestResourcesHandler, RoomCustomizationQuestResourcesHandler>(container);
    // CustomizationIcons has no methods to call: its constructor adds the icons, so the binding is
    // there to get it created.
    BindInterfacesAndSelfTo<CustomizationRandomRewardsManager, ItemsDuster, CustomizationIcons>(container);
    BindInterfacesAndSelfTo<RandomCustomizationQuestResourcesHandler>(container);
    BindInterfacesAndSelfTo<PetCustomizationModelFactory, RoomCustomizationModelFactory>(container);
    BindInterfacesAndSelfTo<PetCustomizationModelWithInteractionFactory>(container);
    BindInterfacesAndSelfTo<PetCustomizationModelWithoutInteractionFactory>(container);
    container.BindFactory<Factory<SkeletonSkinModel, std::string>>();
}

void BindPetQuests(DiContainer& container) {
    // Of the three sources, only the one that joins the others answers as the `IQuestSource`.
    container.Bind<StartedQuestsSource>().AsSelf().As<ILoader>().As<ISaveEntity>();
    // As with StartedQuestsSource, IQuestSource is left off this list. With
    // BindInterfacesAndSelfTo it would be bound too, and a request for the one IQuestSource would
    // find several.
    container.Bind<QuestGenerator>().AsSelf().As<ILoader>().As<ISaveEntity>();
    // QuestGeneratorWithStartedChains takes all its interfaces, IQuestSource among them.
    // NewPetQuests works through handlers that it adds to PetsManager when constructed, so pets
    // added before that get no first quests from it.
    BindInterfacesAndSelfTo<QuestGeneratorWithStartedChains, PetsQuestsSource, NewPetQuests>(container);
    BindInterfacesAndSelfTo<PetDemandQuestResourcesHandler, PetEvolutionPointsQuestResourcesHandler>(container);
    BindInterfacesAndSelfTo<PetsExcitedStateManagerAndQuestsMediator>(container);
}

void BindOrderPool(DiContainer& container) {
    BindInterfacesAndSelfTo<BrookQuestPool, BrookQuestPoolResourcesHandler, BrookStartQuestSource>(container);
    // The interfaces are named one by one here as well, so this source can be asked for by its own
    // type, as ILoader or as ISaveEntity; any further interface it has stays unbound.
    container.Bind<BrookPoolQuestSource>().AsSelf().As<ILoader>().As<ISaveEntity>();
    BindInterfacesAndSelfTo<PetLevelProvider, BrookAdditionalQuestsManager>(container);
}

}  // namespace

void SandboxInstaller::InstallBindings(DiContainer& container) {
    // The pets go first because later groups build on them: NewPetQuests, for one, needs
    // PetsManager.
    BindPets(container);
    BindCustomizations(container);
    BindPetQuests(container);
    BindOrderPool(container);
    BindInterfacesAndSelfTo<GeneralAnalyticParamsManager, BankAnalyticManager, DialogsAnalyticManager>(container);
    BindInterfacesAndSelfTo<PetCustomizationAnalyticManager, RoomCustomizationAnalyticManager>(container);
    BindInterfacesAndSelfTo<PetQuestsAnalyticManager, PrestigeRewardsAnalyticManager>(container);
    BindInterfacesAndSelfTo<DailyDealsManager, CurrencyConverts, BankOffersGenerator>(container);
    // The pool's root is this installer's own object, where the pets installers have a separate
    // _poolRoot.
    container.BindFactory<BankOfferItemView::Pool>(PoolSource{_offerViewTemplate, GetObject()});
    InstallNotifications(container);
}

DESCRIBE(SandboxInstaller) {
    type.Field("_offerViewTemplate", &SandboxInstaller::_offerViewTemplate);
}

}  // namespace Fernhollow
