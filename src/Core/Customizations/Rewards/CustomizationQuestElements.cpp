/*
 * Converts customization rewards to and from their stored forms. Saving copies the amount and the
 * ID into a new save object; loading creates a new element of the matching class, which then reads
 * the save through its own Load. The pet and room kinds share their copying through the two item
 * base classes, while the random kind does its own.
 */
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

// The caller picks the concrete class, and the element's virtual Load then checks that this save
// is of its own kind.
Ref<QuestElement> ItemCustomizationQuestElementSave::LoadInto(Ref<QuestElement> element) const {
    element->Load(*this);
    return element;
}

Ref<QuestElement> PetCustomizationQuestElementSave::LoadToInstance() const {
    return LoadInto(New<PetCustomizationQuestElement>());
}

Ref<QuestElement> RoomCustomizationQuestElementSave::LoadToInstance() const {
    return LoadInto(New<RoomCustomizationQuestElement>());
}

Ref<QuestElement> RandomCustomizationQuestElementSave::LoadToInstance() const {
    auto element = New<RandomCustomizationQuestElement>();
    element->Load(*this);
    return element;
}

Ref<QuestElementSave> ItemCustomizationQuestElement::SaveInto(Ref<ItemCustomizationQuestElementSave> save) const {
    save->amount = amount;
    save->itemID = itemID;
    return save;
}

void ItemCustomizationQuestElement::LoadFrom(const ItemCustomizationQuestElementSave* save) {
    // The derived classes pass the result of a cast, so a save of another kind arrives as null and
    // leaves the element unchanged.
    if (!save) return;
    amount = save->amount;
    itemID = save->itemID;
}

Ref<QuestElementSave> RandomCustomizationQuestElement::Save() const {
    auto save = New<RandomCustomizationQuestElementSave>();
    save->amount = amount;
    save->presetID = presetID;
    return save;
}

void RandomCustomizationQuestElement::Load(const QuestElementSave& save) {
    const auto* own = save.As<RandomCustomizationQuestElementSave>();
    if (!own) return;
    amount = own->amount;
    presetID = own->presetID;
}

// Only the ID is described here, since the amount is inherited from the base class.
DESCRIBE(ItemCustomizationQuestElementSave) {
    type.Field("itemID", &ItemCustomizationQuestElementSave::itemID);
}

DESCRIBE(RandomCustomizationQuestElementSave, "Fernhollow.Core.Customizations.RandomCustomizationQuestElementSave") {
    type.Field("presetID", &RandomCustomizationQuestElementSave::presetID);
}

DESCRIBE(ItemCustomizationQuestElement) {
    type.Field("itemID", &ItemCustomizationQuestElement::itemID);
}

DESCRIBE(RandomCustomizationQuestElement) {
    type.Field("presetID", &RandomCustomizationQuestElement::presetID);
}

DESCRIBE(PetCustomizationQuestElementSave, "Fernhollow.Core.Customizations.PetCustomizationQuestElementSave") {}
DESCRIBE(RoomCustomizationQuestElementSave, "Fernhollow.Core.Customizations.RoomCustomizationQuestElementSave") {}
DESCRIBE(PetCustomizationQuestElement) {}
DESCRIBE(RoomCustomizationQuestElement) {}

}  // namespace Fernhollow
