/*
 * Sends one "PetTaskDone" record for each completed quest. The quest supplies the pet, the reward
 * and the items, while the progress of its main demand is looked up in the pets manager at the
 * moment of the event.
 */
#include "Submodule/Pets.Analytic/PetQuestsAnalyticManager.h"

#include "Core/Pets/Model/PetDemand.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/PetQuestModel.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

namespace Fernhollow {

PetQuestsAnalyticManager::PetQuestsAnalyticManager(PetsQuestsSource& petsQuestsSource, PetsManager& petsManager)
    : _petsManager(petsManager) {
    Listen(petsQuestsSource.OnQuestCompleted, &PetQuestsAnalyticManager::HandleQuestCompleted);
}

void PetQuestsAnalyticManager::HandleQuestCompleted(PetQuestModel& quest) {
    const PetDemand* demand = _petsManager.TryGetDemand(quest.PetID, quest.MainDemandID());
    // Progress goes out as a rounded percentage, so 0.456 becomes 46. A demand that can't be found
    // is sent as 0, just like one without progress.
    Send("PetTaskDone", {{"PetID", quest.PetID},
                         {"DemandID", quest.MainDemandID()},
                         {"PetTaskReward", quest.EvolutionPointsReward()},
                         {"PetTaskItems", quest.RequiresItems()},
                         {"MainDemandValue", demand ? RoundToInt(demand->Progress * 100) : 0}});
}

DESCRIBE(PetQuestsAnalyticManager) {}

}  // namespace Fernhollow
