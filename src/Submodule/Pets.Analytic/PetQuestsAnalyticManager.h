/*
 * Declares the listener that joins a completed quest with the pets manager's demand data; the
 * manager is held by reference and must outlive it.
 */
#pragma once

#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class PetQuestModel;
class PetsManager;
class PetsQuestsSource;

/// Reports the wishes that players grant.
class PetQuestsAnalyticManager final : public FeatureAnalyticManager {
public:
    PetQuestsAnalyticManager(PetsQuestsSource& petsQuestsSource, PetsManager& petsManager);

private:
    void HandleQuestCompleted(PetQuestModel& quest);

    PetsManager& _petsManager;
};

}  // namespace Fernhollow
