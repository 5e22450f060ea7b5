#pragma once

#include <string>

#include "General/Entities/EntityModel.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class MergeItemQuestElementSave final : public QuestElementSave {
public:
    Ref<QuestElement> LoadToInstance() const override;

    std::string model;
};

/// A number of board items of one model, as a price, a requirement or a reward.
class MergeItemQuestElement final : public QuestElement {
public:
    MergeItemQuestElement() = default;
    MergeItemQuestElement(EntityModel& model, int count, bool placeToField = false);

    Ref<QuestElementSave> Save() const override;
    /// Throws when the model no longer exists.
    void Load(const QuestElementSave& save) override;

    Ref<EntityModel> entityModel;
    /// A reward goes straight onto the board while there is room, rather than into the inbox. It is not saved.
    bool PlaceToField = false;
};

}  // namespace Fernhollow
