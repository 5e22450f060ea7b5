/*
 * Builds a sale slot from an item and converts it to and from its saved form. A save holds just
 * the item's name and the count left; price and limit are taken again from the settings on load,
 * so a changed price reaches slots already saved.
 */
#include "Game/Shop/Items/MergeItemsShopSlot.h"

#include <algorithm>

#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/ResourceQuestElement.h"

namespace Fernhollow {

MergeItemsShopSlot::MergeItemsShopSlot(EntityModel& item, int maxCount)
    : Item(item), Left(maxCount), MaxCount(maxCount) {
    if (const auto* settings = item.GetSettings<MergeItemBaseSettings>())
        Price = Cast<ResourceQuestElement>(settings->buyPrice);
    // Reached when the item has no such settings or its price is not a resource; the slot then
    // costs one crystal, so Price is set after construction.
    if (!Price) Price = New<ResourceQuestElement>(GameResourceType::Crystals, 1);
}

MergeShopItemDataSave MergeShopItemDataSave::Save(const MergeItemsShopSlot& slot) {
    return {slot.Item->AssetName, slot.Left};
}

Ref<MergeItemsShopSlot> MergeShopItemDataSave::Load(const MergeShopItemDataSave& save, int maxCount) {
    EntityModel* item = EntityModel::ByName().ValueOr(save.ItemID);
    if (!item) return nullptr;
    const auto slot = New<MergeItemsShopSlot>(*item, maxCount);
    // The constructor filled the slot to its limit; the saved count replaces it, and a saved -2
    // becomes 0.
    slot->Left = std::max(save.Left, 0);
    return slot;
}

DESCRIBE(MergeShopItemDataSave) {
    type.Field("ItemID", &MergeShopItemDataSave::ItemID).Field("Left", &MergeShopItemDataSave::Left);
}

DESCRIBE(MergeItemsShopSaveData, "MergeItemsShopSaveData") {
    using Save = MergeItemsShopSaveData;
    type.Field("Slots", &Save::Slots)
        .Field("TimerSave", &Save::TimerSave)
        .Field("UpdateTimerSave", &Save::UpdateTimerSave)
        .Field("UpdateTimerStep", &Save::UpdateTimerStep);
}

}  // namespace Fernhollow
