/*
 * Moves evolution points in both directions for the quest exchange. Giving goes through
 * `PetsManager`, which reports whether it worked; taking writes to the pet's evolution level
 * directly, after `CanTakeResource` has found the pet and enough points.
 */
#include "Submodule/Pets.Quests/Rewards/PetEvolutionPointsQuestResourcesHandler.h"

#include "Core/Pets/PetsManager.h"
#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/Data/PetEvolutionPointsQuestElement.h"

namespace Fernhollow {

const Type& PetEvolutionPointsQuestResourcesHandler::ElementType() const {
    return TypeOf<PetEvolutionPointsQuestElement>();
}

bool PetEvolutionPointsQuestResourcesHandler::GiveResource(QuestElement& element, const std::string&) {
    const auto* reward = element.As<PetEvolutionPointsQuestElement>();
    // Another kind of element, or one without a pet ID, fails without a warning.
    if (!reward || reward->TargetPetID.ID.empty()) return false;
    if (_petsManager.AddEvolutionPoints(reward->TargetPetID, static_cast<float>(reward->amount), true)) return true;
    Console::Warning("[" + GetType().FullName() + "] Evolution points weren't be added!");
    return false;
}

bool PetEvolutionPointsQuestResourcesHandler::CanTakeResource(QuestElement& element) {
    const Pet* pet = TargetOf(element);
    // The exact amount is enough: 30 points cover a price of 30, but not one of 31.
    return pet && pet->Evolution().Points() >= static_cast<float>(element.amount);
}

bool PetEvolutionPointsQuestResourcesHandler::CanTakeResources(const QuestElements& elements) {
    // An empty list can always be taken.
    return std::ranges::all_of(elements, [&](const auto& element) { return CanTakeResource(*element); });
}

bool PetEvolutionPointsQuestResourcesHandler::TakeResource(QuestElement& element, const std::string&) {
    if (!CanTakeResource(element)) return false;
    // The pet needs no null check here, since `CanTakeResource` has just found it.
    PetEvolutionLevel& evolution = TargetOf(element)->Evolution();
    evolution.SetPoints(evolution.Points() - static_cast<float>(element.amount));
    // The points were changed on the pet itself, so the manager has to be told that there is
    // something to save.
    _petsManager.SetDirty(true);
    return true;
}

bool PetEvolutionPointsQuestResourcesHandler::TakeResources(const QuestElements& elements, const std::string& reason) {
    return std::ranges::all_of(elements, [&](const auto& element) { return TakeResource(*element, reason); });
}

// Null both for another kind of element and for an unknown pet, so callers test only once.
Pet* PetEvolutionPointsQuestResourcesHandler::TargetOf(const QuestElement& element) const {
    const auto* points = element.As<PetEvolutionPointsQuestElement>();
    return points ? _petsManager.GetPetByID(points->TargetPetID) : nullptr;
}

DESCRIBE(PetEvolutionPointsQuestResourcesHandler,
         "Fernhollow.Submodule.Pets.Quests.PetEvolutionPointsQuestResourcesHandler") {}

}  // namespace Fernhollow
