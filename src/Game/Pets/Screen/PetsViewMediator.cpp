/*
 * Carries out the buying, re-rolling, evolving and moving out of pets through the managers it is
 * given; its own state is just the current slot and the flag for a running evolution. Buying and
 * re-rolling first check that they can go ahead, and only then let Pay take the price. An
 * evolution is a coroutine: PetEvolve starts RunEvolution, which holds the UI blocker and the save
 * lock, awaits Evolve and then raises EvolutionEffectCompleted. A pet that finishes its last level
 * is reported to PetsManager as grown, and MovePetToCollection accepts only grown pets.
 */
#include "Game/Pets/Screen/PetsViewMediator.h"

#include "Architecture/Logger/Log.h"
#include "Core/Bank/BankTypes.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Pets/ObjectSource.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Rewards/RewardsManager.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Tutorials/GameTutorialTriggerType.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Submodule/PetsGenerator/PetGenerator.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIBlocker.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

namespace {

/// How long the evolution's effect builds up before anything changes.
constexpr int WindUpMs = 1300;

// Builds two parallel lists, so the position links an ID to its cost: offers A at 10 and B at 20
// give "A,B" and "10,20". No offers give two empty strings.
AnalyticParams DescribeOffers(const PetGenerator::Offers& offers) {
    std::string ids, costs;
    for (const GeneratedPetData& offer : offers) {
        // The first offer is recognised by its address, so the loop must go by reference; a copy
        // would never match and the lists would start with a comma.
        const std::string separator = &offer == &offers.front() ? "" : ",";
        ids += separator + offer.PetID;
        costs += separator + std::to_string(offer.Price->amount);
    }
    return {{"VariantsID", ids}, {"Costs", costs}};
}

}  // namespace

PetsViewMediator::PetsViewMediator(UIBlocker& uiBlocker, PetsInSlotsManager& petsInSlotsManager,
                                   PetsCustomizationsManager& petsCustomizationsManager, UIManager& uiManager,
                                   ExchangeManager& exchangeManager, SlotsManager& slotsManager,
                                   AssetsManager& assetsManager, PetGenerator& petGenerator,
                                   TutorialsManager& tutorialsManager, PetsManager& petsManager,
                                   SaveManager& saveManager, RewardsManager& rewardsManager)
    : _uiBlocker(uiBlocker),
      _petsInSlotsManager(petsInSlotsManager),
      _petsCustomizationsManager(petsCustomizationsManager),
      _uiManager(uiManager),
      _exchangeManager(exchangeManager),
      _slotsManager(slotsManager),
      _assetsManager(assetsManager),
      _petGenerator(petGenerator),
      _tutorialsManager(tutorialsManager),
      _petsManager(petsManager),
      _saveManager(saveManager),
      _rewardsManager(rewardsManager) {}

void PetsViewMediator::SetCurrentSlot(Slot* slot) {
    _currentSlot = slot;
    if (slot) _tutorialsManager.TryStartTutorial(GameTutorialTriggerType::PetSlotChanged);
}

bool PetsViewMediator::TryBuyPet(GeneratedPetData data, const std::string&) {
    // Pay takes the price as soon as it succeeds, so it has to stay the last condition.
    const std::string roomID = VacantHomeOf(data.PetID);
    if (roomID.empty() || !Pay(*data.Price, "BuyPet")) return false;

    // Described before ResetPets, while the generator still holds the offers that the player chose
    // from.
    const AnalyticParams offers = DescribeOffers(_petGenerator.GeneratedPets());
    _petsCustomizationsManager.AddPet(data.PetID);
    // VacantHomeOf also accepts a room that has no Slot yet, so this must come before
    // AddPetToSlot.
    _slotsManager.AddSlot(roomID);
    _petsInSlotsManager.AddPetToSlot(roomID, data.PetID);
    _petGenerator.ResetPets();

    AnalyticParams report{{"PetID", data.PetID},
                          {"PetNumber", std::to_string(_petsCustomizationsManager.Datas().size())}};
    for (const auto& [name, value] : offers) report.Add(name, value);
    AnalyticManager::Event("PetNew", report);
    return true;
}

std::string PetsViewMediator::VacantHomeOf(const std::string& petID) const {
    const auto* pet = _assetsManager.RequireModuleSettings<CustomizationsSettings>().FindPet(petID);
    if (!pet) {
        Log::Error("petSettings is null petID: {0}", petID);
        return {};
    }
    // A pet needs an entry in both settings, but only a missing customization is logged; the other
    // refusals return an empty ID quietly.
    if (!_assetsManager.RequireModuleSettings<PetsSettings>().GetSettingsByID(petID)) return {};
    const SlotSettings* plan = _slotsManager.Settings().GetSettingsByID(pet->RoomID.ID);
    if (!plan || _petsInSlotsManager.PetsInSlots().Contains(petID)) return {};

    const Slot* room = _slotsManager.FindSlot(plan->ID);
    // An existing Slot must be unlocked and empty. Without one the settings decide: a room never
    // added whose plan has Unlocked set counts as vacant.
    const bool vacant = room ? room->Unlocked() && room->IsEmpty() : plan->Unlocked;
    return vacant ? plan->ID : "";
}

void PetsViewMediator::HandleReRollPetsClick(QuestElement& price) {
    // The offers cannot be re-rolled; paying first would take the price for nothing.
    if (!_petGenerator.CanReRoll() || !Pay(price, "PetsReRoll")) return;
    AnalyticManager::Event("PetGenerated", DescribeOffers(_petGenerator.GeneratedPets()));
    _petGenerator.ReRollPets();
}

// A refusal opens the bank window with the missing price, so callers need only stop.
bool PetsViewMediator::Pay(QuestElement& price, const std::string& reason) {
    if (_exchangeManager.TryTakeResource(price, reason)) return true;
    _uiManager.Show(BankWindowType::NoCurrency, &price);
    return false;
}

bool PetsViewMediator::MayStartEvolution(const Pet& pet) const {
    return !_evolving && pet.IsReadyToEvolute() && !pet.IsGrown();
}

bool PetsViewMediator::CanEvolve(const Pet& pet) const {
    QuestElement* price = pet.Evolution().EvolutionPrice();
    // An evolution without a price is free, so a null price passes.
    return MayStartEvolution(pet) && (!price || _exchangeManager.CanTakeResource(*price));
}

// The price is not checked here but in Evolve, after the wind-up. A call made while another
// evolution runs does nothing.
void PetsViewMediator::PetEvolve(Pet& pet, int evolutionDelayMs) {
    if (MayStartEvolution(pet)) RunEvolution(pet, evolutionDelayMs);
}

// The pet is passed as a Ref by value, so the coroutine keeps its own handle across the waits.
Task<> PetsViewMediator::RunEvolution(Ref<Pet> pet, int delayMs) {
    _evolving = true;
    _uiBlocker.AddBlocker(*this);
    // Held across the reward, the payment and the level change, since a wait lies between them and
    // a save at that point would store half an evolution.
    _saveManager.LockBy(this);
    try {
        co_await Evolve(pet, delayMs);
    } catch (const std::exception& fault) {
        Log::Error("The evolution of {0} failed: {1}", pet->ID(), fault.what());
    }
    // Evolve lifts the blocker itself after the wind-up; this call covers an evolution that fails
    // before that.
    _uiBlocker.RemoveBlocker(*this);
    _saveManager.FreeBy(this);
    // Cleared before the event is raised, so a listener may start the next evolution at once.
    _evolving = false;
    EvolutionEffectCompleted();
}

Task<> PetsViewMediator::Evolve(Ref<Pet> pet, int delayMs) {
    // With a delay of 700, the blocker goes at 1300 ms and the level changes at 2000 ms.
    co_await Milliseconds(WindUpMs);
    _uiBlocker.RemoveBlocker(*this);

    const PetEvolutionLevel& level = pet->Evolution();
    QuestElement* price = level.EvolutionPrice();
    // The price may have been spent during the wind-up. Evolving all the same would give the pet its next level, and
    // the final reward, for nothing, so an evolution that can no longer be paid changes nothing.
    if (price && !_exchangeManager.CanTakeResource(*price)) co_return;
    if (!level.FinalReward().empty()) {
        _rewardsManager.GiveRewards(level.FinalReward(), Value(ObjectSource::EvolutionReward).ToString());
    }
    if (price) _exchangeManager.TryTakeResource(*price, "Evolution");

    if (delayMs > 0) co_await Milliseconds(delayMs);
    // Both must hold for the pet to count as grown; on the last level with its progress not yet
    // full it still goes through Evolve.
    if (pet->MaxLevelReached() && pet->Evolution().IsMaxProgressReached()) {
        _petsManager.GrownPet(pet->ID());
    } else {
        pet->Evolve();
    }
}

void PetsViewMediator::MovePetToCollection(Pet& pet) {
    if (!pet.IsGrown()) return;
    // Added to the customizations before it leaves its slot, so that the pet is not missing from
    // both in between.
    _petsCustomizationsManager.AddPet(pet.ID());
    _petsInSlotsManager.RemovePetFromSlot(pet.ID());
    _petGenerator.ResetPets();
}

DESCRIBE(PetsViewMediator) {}

}  // namespace Fernhollow
