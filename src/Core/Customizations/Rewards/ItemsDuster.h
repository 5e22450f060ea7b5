#pragma once

#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class PetCustomizationQuestResourcesHandler;
class RoomCustomizationQuestResourcesHandler;

struct DustedReward {
    /// What is to be given.
    Ref<QuestElement> rewardAfterDusting;
    /// The item that it stands in for, if any.
    Ref<QuestElement> previewReward;
};

/// Turns each reward of an item that the player has already into a crystal.
class ItemsDuster final : public virtual Object {
public:
    ItemsDuster(PetCustomizationQuestResourcesHandler& petHandler, RoomCustomizationQuestResourcesHandler& roomHandler)
        : _petHandler(petHandler), _roomHandler(roomHandler) {}

    /// The other rewards come first, then the pets' items and the rooms', one copy at a time.
    std::vector<DustedReward> DustingItems(const QuestElements& items) const;

private:
    PetCustomizationQuestResourcesHandler& _petHandler;
    RoomCustomizationQuestResourcesHandler& _roomHandler;
};

}  // namespace Fernhollow
