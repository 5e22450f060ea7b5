/*
 * Turns an item into the one that a table of conversions names for its model, and uses up the tool
 * that was dropped on it. The drop handler makes its checks before it touches the board, so a
 * refused drop changes nothing.
 */
#include "Core/Merge/Boosters/MergeItemConverterBehaviour.h"

#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeItemConverterSettings::CreateBehaviour() {
    return New<MergeItemConverterBehaviour>(*this);
}

bool MergeItemConverterBehaviour::ExecuteDropSelf(EntityInstance& bottomEntity) {
    const auto& target = MergeItemBaseBehaviour::Of(bottomEntity);
    EntityModel* converted = settings->conversions.ValueOr(bottomEntity.model);
    BoardCell* cell = target.FindCell();
    // Like the other boosters it leaves locked items alone, or it would open a bubble for nothing.
    if (!converted || !cell || !target.AllowMerge) return false;

    // The new item takes the cell of the old one, so no empty cell is needed. The tool itself goes
    // only after that.
    _itemsManager->ReplaceItemInCell(*converted, "Converter", *cell);
    _itemsManager->DestroyItem(*entity, "Converter");
    return true;
}

DESCRIBE(MergeItemConverterSettings) {
    type.Field("conversions", &MergeItemConverterSettings::conversions);
}

DESCRIBE(MergeItemConverterSave, "Fernhollow.Core.Merge.MergeItemConverterSave") {}

DESCRIBE(MergeItemConverterBehaviour) {}

}  // namespace Fernhollow
