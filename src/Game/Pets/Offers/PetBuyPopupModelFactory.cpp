/*
 * Builds the popup model for one pet ID. Create sets the name and then looks for the ID among the
 * pets in slots. A pet found there is described by its evolution level and gets an action that
 * leads to it; any other ID is looked up among the generated offers. Only the action that fits the
 * case reaches the button.
 */
#include "Game/Pets/Offers/PetBuyPopupModelFactory.h"

#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Screen/PetsView.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/Quests/IQuestIconHolder.h"
#include "Submodule/PetsGenerator/PetGenerator.h"
#include "Submodule/PetsGenerator/PetPriceDataProvider.h"
#include "Submodule/PetsGenerator/PetsPriceSettings.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

PetBuyPopupModelFactory::PetBuyPopupModelFactory(IGameStateController& gameStateController,
                                                 BuyEvolutionButtonModel::Factory& buttonFactory,
                                                 PetsInSlotsManager& petsInSlotsManager, PetGenerator& petGenerator,
                                                 IPetPriceDataProvider& priceProvider, AssetsManager& assetsManager)
    : _gameStateController(gameStateController),
      _buttonFactory(buttonFactory),
      _petsInSlotsManager(petsInSlotsManager),
      _petGenerator(petGenerator),
      _priceProvider(priceProvider),
      _settings(assetsManager.RequireModuleSettings<PetsSettings>()) {}

Ref<IPetBuyPopupModel> PetBuyPopupModelFactory::Create(const std::string& petID, Action evolveAction,
                                                       Action buyAction) {
    const Ref<IPetBuyPopupModel> model = New<PetBuyPopupModel>();
    // An ID without settings leaves the caption unset, and the rest is still filled in.
    if (const PetSettings* settings = _settings.PetsSettingsByID.ValueOr(petID)) model->Caption = settings->Name;

    const PetInSlot* resident = _petsInSlotsManager.PetsInSlots().ValueOr(petID);
    // An entry may exist without a pet, in which case the ID is treated as an offer.
    if (resident && resident->Pet) {
        DescribeResident(*model, *resident->Pet, std::move(evolveAction));
    } else {
        DescribeOffer(*model, petID, std::move(buyAction));
    }
    return model;
}

void PetBuyPopupModelFactory::DescribeResident(IPetBuyPopupModel& model, const Pet& pet, Action evolve) {
    const PetEvolutionLevel& level = pet.Evolution();
    model.RewardHolderModel = New<RewardHolderModel>(level.FinalReward());
    model.ButtonModel = _buttonFactory.Create(level.EvolutionPrice(), std::move(evolve));
    model.Portrait = level.Avatar();
    // The ID is captured by value, so the action does not depend on the pet staying alive. The
    // game controller is captured by reference and has to outlive the model.
    model.GoToPetAction = [&game = _gameStateController, petID = pet.ID()] {
        game.SwitchGame(GameplayType::EXPEDITION, true, nullptr, PetsView::Args{.PetID = petID});
    };
    model.ShowGoToPetButton = true;
}

void PetBuyPopupModelFactory::DescribeOffer(IPetBuyPopupModel& model, const std::string& petID, Action buy) {
    const PetGenerator::Offers offers = _petGenerator.GeneratedPets();
    const auto offer = std::ranges::find(offers, petID, &GeneratedPetData::PetID);
    // For an ID that is neither in a slot nor on offer, the model keeps its defaults: no rewards,
    // button or portrait, and no way to go to the pet.
    if (offer == offers.end()) return;

    const auto terms = _priceProvider.Get(petID);
    // Without terms the reward holder still gets a model, with an empty list.
    model.RewardHolderModel = New<RewardHolderModel>(terms ? terms->Rewards : QuestElements{});
    model.ButtonModel = _buttonFactory.Create(offer->Price, std::move(buy));
    if (const PetSettings* settings = _settings.GetSettingsByID(petID)) {
        // An offered pet has no evolution level to ask yet, so its portrait comes from the first
        // entry of its settings. The list must not be empty, as front() requires an element.
        model.Portrait = settings->EvolutionSettings.front().Avatar;
    }
}

DESCRIBE(PetBuyPopupModelFactory) {}

}  // namespace Fernhollow
