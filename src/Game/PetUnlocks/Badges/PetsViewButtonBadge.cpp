/*
 * Shows "!" while an unlocked room is empty or a housed pet is ready to evolve or interact, except
 * during an expedition. The answer is worked out anew from the managers, and nothing is cached
 * here. ForEachEvent holds the one list of events that can change it, and both Subscribe and
 * UnSubscribe walk that list, so the two cannot drift apart.
 */
#include "Game/PetUnlocks/Badges/PetsViewButtonBadge.h"

#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

void PetsViewButtonBadge::Construct(PetsManager& pets, PetsInSlotsManager& residents, SlotsManager& rooms,
                                    PetsInteractionManager& interactions, IGameStateController& game) {
    _pets = pets;
    _residents = residents;
    _rooms = rooms;
    _interactions = interactions;
    _game = game;
}

std::string PetsViewButtonBadge::Value() const {
    if (_game->CheckGameplayType(GameplayType::EXPEDITION)) return {};
    return HasVacantRoom() || HasWaitingPet() ? "!" : "";
}

// An empty room that is still locked does not count.
bool PetsViewButtonBadge::HasVacantRoom() const {
    return std::ranges::any_of(_rooms->VisibleSlots(),
                               [](const Slot* room) { return room->IsEmpty() && room->Unlocked(); });
}

bool PetsViewButtonBadge::HasWaitingPet() const {
    for (const auto& [petID, resident] : _residents->PetsInSlots()) {
        if (resident->Pet->IsReadyToEvolute() || _interactions->IsPetReadyToInteraction(petID)) return true;
    }
    return false;
}

// A new condition in Value() needs its event added here, or the badge keeps its old text until
// another event fires.
void PetsViewButtonBadge::ForEachEvent(const auto& use) {
    use(_pets->OnEvolutionRewardReceived);
    use(_pets->OnPetReadyToEvolution);
    use(_pets->OnPetEvolved);
    use(_rooms->SlotAdded);
    use(_residents->OnPetAdded);
    use(_residents->OnPetRemoved);
    use(_interactions->OnChanged);
    use(_game->OnGameplayChanged);
}

void PetsViewButtonBadge::Subscribe() {
    ForEachEvent([this](auto& event) { event.Add(this, [this](const auto&...) { UpdateValue(); }); });
}

void PetsViewButtonBadge::UnSubscribe() {
    // ForEachEvent dereferences all five references, so it may run only while they are all alive.
    if (!_pets || !_rooms || !_residents || !_interactions || !_game) return;
    ForEachEvent([this](auto& event) { event.RemoveAll(this); });
}

DESCRIBE(PetsViewButtonBadge) {}

}  // namespace Fernhollow
