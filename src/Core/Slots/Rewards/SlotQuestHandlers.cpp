/*
 * Hands out rooms and room levels as quest rewards, by passing them on to `SlotsManager`. Each
 * handler names the element class it serves and casts to it, so an element of another class is
 * refused.
 */
#include "Core/Slots/Rewards/SlotQuestHandlers.h"

#include "Core/Slots/Rewards/SlotQuestElements.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

const Type& SlotQuestResourceHandler::ElementType() const {
    return TypeOf<SlotQuestElement>();
}

bool SlotQuestResourceHandler::CanGiveResource(QuestElement& element) {
    const auto* room = element.As<SlotQuestElement>();
    return room && room->amount > 0 && _slotsManager.Settings().GetSettingsByID(room->SlotID);
}

bool SlotQuestResourceHandler::GiveResource(QuestElement& element, const std::string&) {
    // A room that the player already has counts as given, since `AddSlot` returns the owned one.
    return CanGiveResource(element) && _slotsManager.AddSlot(element.As<SlotQuestElement>()->SlotID);
}

const Type& SlotLevelQuestHandler::ElementType() const {
    return TypeOf<SlotLevelQuestElement>();
}

bool SlotLevelQuestHandler::CanGiveResource(QuestElement& element) {
    const auto* levels = element.As<SlotLevelQuestElement>();
    const Slot* slot = levels ? _slotsManager.GetSlotByID(levels->SlotID) : nullptr;
    return slot && slot->Level() > 0;
}

bool SlotLevelQuestHandler::GiveResource(QuestElement& element, const std::string&) {
    const auto* levels = element.As<SlotLevelQuestElement>();
    // `CanGiveResource` is not asked here: a bought first level arrives while the room is still at
    // 0, which it would refuse.
    if (!levels) return false;
    _slotsManager.GiveLevel(levels->SlotID, levels->amount);
    return true;
}

DESCRIBE(SlotQuestResourceHandler) {}
DESCRIBE(SlotLevelQuestHandler) {}

}  // namespace Fernhollow
