#pragma once

#include <string>

#include "General/Quests/IQuestData.h"

namespace Fernhollow {

class PetQuestDataSave final : public QuestDataSave {
public:
    std::string ID;
    std::string PetID;

    /// Also gives the quest this record's ID.
    Ref<IQuestData> LoadToInstance(Quest& quest) const override;
};

/// The payload of a pet's wish.
class PetQuestData final : public IQuestData {
public:
    std::string ID;
    std::string PetID;

    bool FullSaveRequired() const override { return true; }
    Ref<QuestDataSave> Save() const override;
    void Dispose() override {}
};

}  // namespace Fernhollow
