/*
 * Adds or removes IDs in an ordered set. Nothing counts the askers, so one removal drops an ID
 * however often it was set.
 */
#include "General/Quests/Requirements/QuestRequirementsHolder.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void QuestRequirementsHolder::SetRequiredByQuest(const std::string& id, bool value) {
    if (value) {
        _requirements.Add(id);
    } else {
        _requirements.Remove(id);
    }
}

DESCRIBE(QuestRequirementsHolder) {}

}  // namespace Fernhollow
