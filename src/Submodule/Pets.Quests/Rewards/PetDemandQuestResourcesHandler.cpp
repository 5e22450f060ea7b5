/*
 * Lets the quest exchange check and pay rewards that are demand points. An element is first cast
 * to `PetDemandQuestElement`; another kind is turned down without a warning. `CanGiveResource`
 * only looks the pet and the demand up, while `GiveResource` changes the points through
 * `PetsManager`.
 */
#include "Submodule/Pets.Quests/Rewards/PetDemandQuestResourcesHandler.h"

#include "Core/Pets/PetsManager.h"
#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/Data/PetDemandQuestElement.h"

namespace Fernhollow {

const Type& PetDemandQuestResourcesHandler::ElementType() const {
    return TypeOf<PetDemandQuestElement>();
}

bool PetDemandQuestResourcesHandler::CanGiveResource(QuestElement& element) {
    const auto* reward = element.As<PetDemandQuestElement>();
    if (!reward) return false;
    // The pet is checked before the demand, so that the warning names the part that is really
    // missing.
    if (!_petsManager.GetPetByID(reward->TargetPetID))
        return Refuse("[" + GetType().FullName() + "] Demand points can't be added! Pet not found " +
                      reward->TargetPetID.ID);
    if (_petsManager.TryGetDemand(reward->TargetPetID, reward->TargetDemandID)) return true;
    return Refuse("[" + GetType().FullName() + "] Demand points can't be added! Demand not found " +
                  reward->TargetDemandID.ID);
}

bool PetDemandQuestResourcesHandler::GiveResource(QuestElement& element, const std::string&) {
    const auto* reward = element.As<PetDemandQuestElement>();
    if (!reward) return false;
    const std::string& petID = reward->TargetPetID;
    const std::string& demandID = reward->TargetDemandID;
    // Does not repeat the checks of `CanGiveResource`: the manager's own result decides, and a
    // refusal is logged with both IDs.
    if (_petsManager.AddDemandPoints(petID, demandID, static_cast<float>(reward->amount), reward->WithCoefficient))
        return true;
    return Refuse("[" + GetType().FullName() + "] Demand points weren't be added! " + petID + " " + demandID);
}

// Returns false in every case, so that a caller can log and fail in one statement.
bool PetDemandQuestResourcesHandler::Refuse(const std::string& why) const {
    Console::Warning(why);
    return false;
}

DESCRIBE(PetDemandQuestResourcesHandler, "Fernhollow.Submodule.Pets.Quests.PetDemandQuestResourcesHandler") {}

}  // namespace Fernhollow
