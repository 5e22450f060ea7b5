/*
 * Checks a pet's wishes for the tutorials, and offers a condition that is always false.
 */
#include "Game/PetTutorials/Conditions/PetCareConditions.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

namespace Fernhollow {

bool PetQuestReadyCondition::Check() const {
    const auto settings = GetSettings<PetQuestReadyConditionSettings>();
    const PetQuestModels* wishes = _wishes.TryGetQuestsForPet(settings->PetID);
    // One and the same wish must match the ID and be ready; another wish that is ready does not
    // count. A pet without a list, or with an empty one, gives false.
    return wishes && std::ranges::any_of(*wishes, [&](const PetQuestModel* wish) {
               return wish->ID() == settings->QuestID && wish->Quest->CanBeComplete;
           });
}

bool NoInteractionCondition::Check() const {
    // The PetID in the settings has no effect on this.
    return false;
}

DESCRIBE(PetQuestReadyCondition) {}
DESCRIBE(PetQuestReadyConditionSettings) {
    type.Field("PetID", &PetQuestReadyConditionSettings::PetID)
        .Field("QuestID", &PetQuestReadyConditionSettings::QuestID);
}

DESCRIBE(NoInteractionCondition) {}
DESCRIBE(NoInteractionConditionSettings) {
    type.Field("PetID", &NoInteractionConditionSettings::PetID);
}

}  // namespace Fernhollow
