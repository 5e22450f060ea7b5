/*
 * Converts the payload of an order to its saved form and back, and describes both forms and the
 * order type for reflection. Save writes the giver as text and LoadToInstance parses that text
 * again, while the other five fields are copied as they are. A new field that has to survive a
 * save therefore belongs in both copy methods and in both descriptions.
 */
#include "Submodule/Brook.Quests/Data/BrookQuestData.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<IQuestData> BrookQuestDataSave::LoadToInstance(Quest&) const {
    const auto data = New<BrookQuestData>();
    // Text that cannot be parsed becomes EMPTY instead of ending the load, so the level,
    // follow-ups and type of the order are still restored.
    data->PersonID = MultiEnum::TryParse(PersonID).value_or(MultiEnum::EMPTY);
    data->RequiredLevel = RequiredLevel;
    data->NextQuestIDs = NextQuestIDs;
    data->QuestType = QuestType;
    data->BucketID = BucketID;
    data->GroupID = GroupID;
    return data;
}

Ref<QuestDataSave> BrookQuestData::Save() const {
    const auto save = New<BrookQuestDataSave>();
    save->PersonID = PersonID.ToStoredText();
    save->RequiredLevel = RequiredLevel;
    save->NextQuestIDs = NextQuestIDs;
    save->QuestType = QuestType;
    save->BucketID = BucketID;
    save->GroupID = GroupID;
    return save;
}

DESCRIBE(QuestType) {
    type.Value("Predefined", QuestType::Predefined)
        .Value("Common", QuestType::Common)
        .Value("Instruments", QuestType::Instruments);
}

// This name is a literal of its own, so renaming the C++ class does not change it.
DESCRIBE(BrookQuestDataSave, "Fernhollow.Submodule.Brook.Quests.BrookQuestData+BrookQuestDataSave") {
    type.Field("PersonID", &BrookQuestDataSave::PersonID)
        .Field("RequiredLevel", &BrookQuestDataSave::RequiredLevel)
        .Field("NextQuestIDs", &BrookQuestDataSave::NextQuestIDs)
        .Field("QuestType", &BrookQuestDataSave::QuestType)
        .Field("BucketID", &BrookQuestDataSave::BucketID)
        .Field("GroupID", &BrookQuestDataSave::GroupID);
}

DESCRIBE(BrookQuestData) {
    type.Field("PersonID", &BrookQuestData::PersonID)
        .Field("RequiredLevel", &BrookQuestData::RequiredLevel)
        .Field("NextQuestIDs", &BrookQuestData::NextQuestIDs)
        .Field("QuestType", &BrookQuestData::QuestType)
        .Field("GroupID", &BrookQuestData::GroupID)
        .Field("BucketID", &BrookQuestData::BucketID);
}

}  // namespace Fernhollow
