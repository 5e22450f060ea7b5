/*
 * Makes a pet excited when one of its quests is completed, unless it is in the magical or the
 * sleep state at that moment. The constructor hooks OnCompleteQuest to the quest source and
 * Dispose unhooks it, so the source and the three state managers must stay alive until then.
 * Nothing is kept for later: a completion during either of those states is passed over, and not
 * made up for once the state ends.
 */
#include "Submodule/Pets.Quests/PetsExcitedStateManagerAndQuestsMediator.h"

#include "Core/Pets/States/PetsExcitedStateManager.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Core/Pets/States/PetsSleepStateManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

namespace Fernhollow {

PetsExcitedStateManagerAndQuestsMediator::PetsExcitedStateManagerAndQuestsMediator(PetsQuestsSource& quests,
                                                                                   PetsExcitedStateManager& excited,
                                                                                   PetsMagicalStateManager& magical,
                                                                                   PetsSleepStateManager& sleep)
    : _quests(quests), _excited(excited), _magical(magical), _sleep(sleep) {
    quests.OnQuestCompleted.Add(this, &PetsExcitedStateManagerAndQuestsMediator::OnCompleteQuest);
}

void PetsExcitedStateManagerAndQuestsMediator::Dispose() {
    _quests.OnQuestCompleted.Remove(this, &PetsExcitedStateManagerAndQuestsMediator::OnCompleteQuest);
}

void PetsExcitedStateManagerAndQuestsMediator::OnCompleteQuest(PetQuestModel& quest) {
    if (!_magical.IsStateActive(quest.PetID) && !_sleep.IsStateActive(quest.PetID)) _excited.AddPetID(quest.PetID);
}

DESCRIBE(PetsExcitedStateManagerAndQuestsMediator) {}

}  // namespace Fernhollow
