/*
 * Compares the manager's count of completed quests with the configured one. Reaching it exactly is
 * enough, so the default Count of 0 passes before the first quest.
 */
#include "Game/Tutorials/Conditions/CompletedQuestCountCondition.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestsManager.h"

namespace Fernhollow {

bool CompletedQuestCountCondition::Check() const {
    const auto settings = GetSettings<CompletedQuestCountConditionSettings>();
    return _quests.CompletedQuestsCount() >= settings->Count;
}

DESCRIBE(CompletedQuestCountCondition) {}
DESCRIBE(CompletedQuestCountConditionSettings) {
    type.Field("Count", &CompletedQuestCountConditionSettings::Count);
}

}  // namespace Fernhollow
