/*
 * Copies a pet quest's payload to its save record and back. Both sides hold the same two strings,
 * and loading also writes to the quest that is passed in.
 */
#include "Submodule/Pets.Quests/Data/PetQuestData.h"

#include "Engine/Reflection/Describe.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

Ref<IQuestData> PetQuestDataSave::LoadToInstance(Quest& quest) const {
    // The ID ends up in two places, the quest and its payload, and both come from this record.
    quest.ID = ID;
    const auto data = New<PetQuestData>();
    data->ID = ID;
    data->PetID = PetID;
    return data;
}

Ref<QuestDataSave> PetQuestData::Save() const {
    const auto save = New<PetQuestDataSave>();
    save->ID = ID;
    save->PetID = PetID;
    return save;
}

DESCRIBE(PetQuestDataSave, "Fernhollow.Submodule.Pets.Quests.PetQuestDataSave") {
    type.Field("ID", &PetQuestDataSave::ID).Field("PetID", &PetQuestDataSave::PetID);
}

DESCRIBE(PetQuestData) {
    type.Field("ID", &PetQuestData::ID).Field("PetID", &PetQuestData::PetID);
}

}  // namespace Fernhollow
