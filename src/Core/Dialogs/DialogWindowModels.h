#pragma once

#include <string>

#include "Architecture/Patterns/BaseModel.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

/// Opens the dialog window on a building's chain.
class DialogWindowModel final : public BaseModel {
public:
    DialogWindowModel(std::string dialogID, std::string buildingID, Ref<Quest> buildingQuest)
        : DialogID(std::move(dialogID)), BuildingID(std::move(buildingID)), BuildingQuest(std::move(buildingQuest)) {}

    const std::string DialogID;
    const std::string BuildingID;
    /// The next upgrade; it asks for nothing once the building is finished.
    const Ref<Quest> BuildingQuest;
};

/// Opens any of the dialog windows on a chain alone.
class MessengerWindowModel final : public BaseModel {
public:
    explicit MessengerWindowModel(std::string dialogId = {}) : DialogId(std::move(dialogId)) {}

    /// Empty for none.
    const std::string DialogId;
};

}  // namespace Fernhollow
