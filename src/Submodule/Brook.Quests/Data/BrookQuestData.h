#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Architecture/Patterns/BaseModel.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "General/Quests/IQuestData.h"

namespace Fernhollow {

/// Where an order came from. Saves hold these numbers.
enum class QuestType {
    /// Written by a designer.
    Predefined = 0,
    /// Generated, and pays coins.
    Common = 1,
    /// Generated, and pays tools.
    Instruments = 2,
};

class BrookQuestDataSave final : public QuestDataSave {
public:
    std::string PersonID;
    int RequiredLevel = 0;
    std::optional<std::vector<std::string>> NextQuestIDs;
    Fernhollow::QuestType QuestType = Fernhollow::QuestType::Predefined;
    std::optional<std::string> BucketID;
    std::optional<std::string> GroupID;

    /// A damaged giver is logged and loads as nobody.
    Ref<IQuestData> LoadToInstance(Quest& quest) const override;
};

/// The payload of every order on the quest board.
class BrookQuestData final : public BaseModel, public IQuestData {
public:
    /// One of `QuestPersons`.
    MultiEnum PersonID = MultiEnum::EMPTY;
    /// Below this player level the order is shown locked.
    int RequiredLevel = 0;
    /// The orders that follow when this one is completed.
    std::optional<std::vector<std::string>> NextQuestIDs;
    Fernhollow::QuestType QuestType = Fernhollow::QuestType::Predefined;
    /// The generator's group that made the order.
    std::optional<std::string> GroupID;
    /// Completion triggers can filter by it, but the generator leaves it out.
    std::optional<std::string> BucketID;

    bool FullSaveRequired() const override { return true; }
    Ref<QuestDataSave> Save() const override;
};

}  // namespace Fernhollow
