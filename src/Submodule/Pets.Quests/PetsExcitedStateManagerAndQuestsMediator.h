/*
 * Ties the pets' quests to their excited state: one object holds the quest source and the three
 * state managers, and its private handler receives the model of a completed quest.
 */
#pragma once

#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

class PetQuestModel;
class PetsExcitedStateManager;
class PetsMagicalStateManager;
class PetsQuestsSource;
class PetsSleepStateManager;

/// Excites a pet whose wish is granted, unless it is magical or asleep.
class PetsExcitedStateManagerAndQuestsMediator final : public virtual IDisposable {
public:
    PetsExcitedStateManagerAndQuestsMediator(PetsQuestsSource& quests, PetsExcitedStateManager& excited,
                                             PetsMagicalStateManager& magical, PetsSleepStateManager& sleep);

    void Dispose() override;

private:
    void OnCompleteQuest(PetQuestModel& quest);

    // Held by reference, so all four objects must outlive this one.
    PetsQuestsSource& _quests;
    PetsExcitedStateManager& _excited;
    PetsMagicalStateManager& _magical;
    PetsSleepStateManager& _sleep;
};

}  // namespace Fernhollow
