/*
 * Passes completed orders on as a trigger when their type, bucket and group match the settings.
 * Quests without board data are ignored.
 */
#include "Submodule/Brook.Quests/Generator/Triggers/OnQuestCompleted.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Data/BoardQuests.h"

namespace Fernhollow {

void OnQuestCompleted::Construct(QuestsManager& questsManager) {
    _questsManager = questsManager;
}

void OnQuestCompleted::Init() {
    _questsManager->OnQuestComplete.Add(this, &OnQuestCompleted::HandleQuestComplete);
}

void OnQuestCompleted::Dispose() {
    _questsManager->OnQuestComplete.Remove(this, &OnQuestCompleted::HandleQuestComplete);
}

void OnQuestCompleted::HandleQuestComplete(Quest& quest) {
    const BrookQuestData* data = BoardQuests::DataOf(quest);
    if (!data || data->QuestType != QuestType) return;
    // A BucketID set here rules out generated orders. GroupID can single them out, since
    // RequirementsDraw::Draw records the group on each one.
    if (!BucketID.empty() && data->BucketID != BucketID) return;
    if (!GroupID.empty() && data->GroupID != GroupID) return;
    OnTriggered();
}

DESCRIBE(OnQuestCompleted) {
    type.Field("QuestType", &OnQuestCompleted::QuestType)
        .Field("BucketID", &OnQuestCompleted::BucketID)
        .Field("GroupID", &OnQuestCompleted::GroupID);
}

}  // namespace Fernhollow
