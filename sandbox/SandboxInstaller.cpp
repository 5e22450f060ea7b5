#include "sandbox/SandboxInstaller.h"

#include "Core/Analytics/DialogsAnalyticManager.h"
#include "Core/Analytics/GeneralAnalyticParamsManager.h"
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
#include "Engine/Reflection/Describe.h"
#include "Game/BankOffers/BankAnalyticManager.h"
#include "Game/BankOffers/DailyDeals/DailyDealsManager.h"
#include "Game/BankOffers/Generator/BankOffersGenerator.h"
#include "Game/BankOffers/Generator/CurrencyConverts.h"
#include "Game/BankOffers/Views/BankOfferItemView.h"
#include "Game/Boot/Bindings.h"
#include "Game/Pets/Rewards/GivePetRewardsCommand.h"
#include "Modules/Tools/Commands/CommandLocator.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/Pets.Analytic/PetAnalyticManager.h"
#include "Submodule/Pets.Analytic/PetInSlotAnalyticManager.h"
#include "Submodule/Pets.Analytic/SlotAnalyticManager.h"
#include "Submodule/PetsGenerator/PetGenerator.h"
#include "Submodule/PetsGenerator/PetPriceDataProvider.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"

namespace Fernhollow {

namespace {

/// They load in this order, and each reads those before it.
void BindPets(DiContainer& container) {
    BindInterfacesAndSelfTo<PetsManager, PetsInboxManager, SlotsManager, PetsInSlotsManager>(container);
    BindInterfacesAndSelfTo<RoomInitializer, SlotQuestResourceHandler, SlotLevelQuestHandler>(container);
    BindInterfacesAndSelfTo<PetsSleepStateManager, PetsMagicalStateManager, PetsExcitedStateManager>(container);
    BindInterfacesAndSelfTo<PetsInteractionManager, PetsInteractionMediator>(container);
    BindInterfacesAndSelfTo<PetSleepStateTrigger, PetMagicalStateTrigger>(container);
    BindInterfacesAndSelfTo<PetExcitedStateTrigger, PetDemandStateTrigger>(container);
    BindInterfacesAndSelfTo<GetPetInteractionsSettingsCommandHandler, GivePetRewardsCommandHandler>(container);
    BindInterfacesAndSelfTo<CommandLocator, PetPriceDataProvider, PetGenerator, PrestigeRewardsManager>(container);
    BindInterfacesAndSelfTo<PetAnalyticManager, PetInSlotAnalyticManager, SlotAnalyticManager>(container);
}

}  // namespace

void SandboxInstaller::InstallBindings(DiContainer& container) {
    BindPets(container);
    BindInterfacesAndSelfTo<GeneralAnalyticParamsManager, BankAnalyticManager, DialogsAnalyticManager>(container);
    BindInterfacesAndSelfTo<DailyDealsManager, CurrencyConverts, BankOffersGenerator>(container);
    container.BindFactory<BankOfferItemView::Pool>(PoolSource{_offerViewTemplate, GetObject()});
}

DESCRIBE(SandboxInstaller) {
    type.Field("_offerViewTemplate", &SandboxInstaller::_offerViewTemplate);
}

}  // namespace Fernhollow
