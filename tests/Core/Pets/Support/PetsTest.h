#pragma once

#include "Core/Pets/IPetMediator.h"
#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/States/PetsExcitedStateManager.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Core/Pets/States/PetsSleepStateManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {

/// The small board and economy with pets, rooms, and the pets' states, but no views.
///
/// "fox" and "owl" have two evolution levels, of 10 and 20 points; the first has gifts of 5 coins at 3 and 7 coins
/// at 6. They want "food", and at the second level also "play": 50 points, with levels from 0, 15 and 35, and they
/// begin at
/// 25. The player starts with the rooms "den", "nest" and the locked "vault"; "attic" is hidden. `Prepare` has the
/// rest.
class PetsTest : public MergeTest, public IPetMediator {
protected:
    void Prepare() override;
    void Install(DiContainer& container) override;

    PetsManager& Pets() { return Get<PetsManager>(); }
    SlotsManager& Rooms() { return Get<SlotsManager>(); }
    PetsInSlotsManager& Homes() { return Get<PetsInSlotsManager>(); }
    PetsSleepStateManager& Sleep() { return Get<PetsSleepStateManager>(); }
    PetsMagicalStateManager& Magic() { return Get<PetsMagicalStateManager>(); }
    PetsExcitedStateManager& Excitement() { return Get<PetsExcitedStateManager>(); }
    PetsInteractionManager& Interactions() { return Get<PetsInteractionManager>(); }

    Pet& Adopt(const std::string& petID = "fox", const std::string& roomID = "den");
    Pet& PetOf(const std::string& petID = "fox") { return *Ref<Pet>(Pets().GetPetByID(petID)); }
    PetDemand& Food(const std::string& petID = "fox") { return *Ref<PetDemand>(Pets().TryGetDemand(petID, "food")); }
    /// Completes its level and collects the gifts, so that it is ready to evolve.
    void Ripen(Pet& pet);
    /// Leaves the game in the background for this long.
    void StayAway(float seconds);

    /// What the pets told their mediator: "ready", "evolved", "2 gifts".
    Names petNews;

private:
    void PetReadyToEvolute() override { petNews.emplace_back("ready"); }
    void PetEvolutionLevelChanged() override { petNews.emplace_back("evolved"); }
    void GivePetEvolutionRewards(const EvolutionRewards& rewards) override;
};

}  // namespace Fernhollow
