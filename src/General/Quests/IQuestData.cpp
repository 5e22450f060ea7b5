/*
 * Registers the payload base types for reflection, exposing the save flag without a setter.
 */
#include "General/Quests/IQuestData.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(QuestDataSave, "Fernhollow.General.Quests.QuestDataSave") {}

DESCRIBE(IQuestData) {
    type.Property("FullSaveRequired", &IQuestData::FullSaveRequired);
}

}  // namespace Fernhollow
