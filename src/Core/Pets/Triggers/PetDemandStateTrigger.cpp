/*
 * Picks the pet's state from its mood and reports a change when the level of one of its demands
 * changes. Subscribe and Unsubscribe both work on the current _pet, so a pet has to be
 * unsubscribed before _pet is replaced.
 */
#include "Core/Pets/Triggers/PetDemandStateTrigger.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Settings/PetStateSettings.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

std::optional<PetStates> PetDemandStateTrigger::GetState() {
    if (!_pet) return std::nullopt;
    for (const StateByDemandLevel& entry : _pet->Settings->DemandStateTriggerSettings->States) {
        // The first match wins, so the order of the entries matters where ranges overlap. The
        // upper bound is left out: a range that ends at 2 does not take mood 2.
        if (entry.DemadLevel.InRangeExcludeMax(_pet->MoodIdx())) return entry.State;
    }
    return std::nullopt;
}

void PetDemandStateTrigger::Subscribe() {
    if (!_pet) return;
    _pet->OnEvolved.Add(this, &PetDemandStateTrigger::OnPetEvolved);
    SubscribeDemands();
}

void PetDemandStateTrigger::Unsubscribe() {
    if (!_pet) return;
    _pet->OnEvolved.RemoveAll(this);
    UnsubscribeDemands();
}

void PetDemandStateTrigger::OnPetEvolved() {
    if (!_pet) return;
    // Unsubscribing first keeps a demand that is still listed from getting the handler twice.
    UnsubscribeDemands();
    SubscribeDemands();
}

void PetDemandStateTrigger::SubscribeDemands() {
    for (PetDemand* demand : _pet->Demands()) demand->OnLevelChanged.Add(this, &PetDemandStateTrigger::InvokeChange);
}

void PetDemandStateTrigger::UnsubscribeDemands() {
    for (PetDemand* demand : _pet->Demands()) demand->OnLevelChanged.RemoveAll(this);
}

DESCRIBE(PetDemandStateTrigger) {}

}  // namespace Fernhollow
