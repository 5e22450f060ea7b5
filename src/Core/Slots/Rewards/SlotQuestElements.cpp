/*
 * Converts the two room rewards to their stored forms and back. The concrete class only picks the
 * type to create; the shared bases copy the fields, through `SaveInto` one way and through
 * `LoadInto`, `Load` and `LoadFrom` the other.
 */
#include "Core/Slots/Rewards/SlotQuestElements.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<QuestElement> BaseSlotQuestElementSave::LoadInto(Ref<QuestElement> element) const {
    element->Load(*this);
    return element;
}

Ref<QuestElement> SlotQuestElementSave::LoadToInstance() const {
    return LoadInto(New<SlotQuestElement>());
}

Ref<QuestElement> SlotLevelQuestElementSave::LoadToInstance() const {
    return LoadInto(New<SlotLevelQuestElement>());
}

// Copies the same two fields as `LoadFrom`, so a field added to one has to be added to the other.
Ref<QuestElementSave> BaseSlotQuestElement::SaveInto(Ref<BaseSlotQuestElementSave> save) const {
    save->SlotID = SlotID.ID;
    save->amount = amount;
    return save;
}

void BaseSlotQuestElement::LoadFrom(const BaseSlotQuestElementSave* save) {
    // Null when `Load` was given another kind of save; the element then keeps its values.
    if (!save) return;
    SlotID = IDBinding(save->SlotID);
    amount = save->amount;
}

DESCRIBE(BaseSlotQuestElementSave) {
    type.Field("SlotID", &BaseSlotQuestElementSave::SlotID).BeforeBases();
}

DESCRIBE(BaseSlotQuestElement) {
    type.Field("SlotID", &BaseSlotQuestElement::SlotID);
}

DESCRIBE(SlotQuestElementSave, "Fernhollow.Core.Slots.SlotQuestElementSave") {}
DESCRIBE(SlotLevelQuestElementSave, "Fernhollow.Core.Slots.SlotLevelQuestElementSave") {}
DESCRIBE(SlotQuestElement) {}
DESCRIBE(SlotLevelQuestElement) {}

}  // namespace Fernhollow
