/*
 * A tool with a number of charges. Dropped on its own model it adds its charges to the other tool;
 * dropped on another item it has `TrySplit` put two items of the level below on the board.
 * `ExecuteDropSelf` destroys the tool once it is merged or spent.
 */
#include "Core/Merge/Boosters/MergeItemSplitBehaviour.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeItemSplitSettings::CreateBehaviour() {
    return New<MergeItemSplitBehaviour>(*this);
}

Ref<SaveObject> MergeItemSplitBehaviour::Save() {
    const auto save = New<MergeItemSplitSave>();
    save->charges = charges;
    return save;
}

void MergeItemSplitBehaviour::Load(SaveObject& save) {
    // A tool goes with its last charge, so one that was saved had at least one.
    charges = std::max(save.As<MergeItemSplitSave>()->charges, 1);
}

bool MergeItemSplitBehaviour::ExecuteDropSelf(EntityInstance& bottomEntity) {
    if (!MergeItemBaseBehaviour::Of(bottomEntity).AllowMerge) return false;

    // The same model is taken to carry the same behaviour, hence no null check below.
    if (bottomEntity.model == entity->model) {
        int& combined = bottomEntity.GetBehaviour<MergeItemSplitBehaviour>()->charges;
        combined = SaturatingAdd(combined, charges);
    } else if (!TrySplit(bottomEntity) || charges > 0) {
        // With 3 charges a split leaves 2 and ends here; with 1 it leaves 0 and goes on to destroy
        // the tool.
        return false;
    }
    _itemsManager->DestroyItem(*entity, "Split");
    return true;
}

bool MergeItemSplitBehaviour::TrySplit(EntityInstance& target) {
    const MergeItemBaseSettings& whole = *MergeItemBaseBehaviour::Of(target).settings;
    // Null for an item without a chain and for one of level 1.
    EntityModel* half = whole.chain ? whole.chain->GetPrev(whole) : nullptr;
    const BoardCell& home = *Item().boardCell;
    // The halves are placed while the target still holds its cell, so two cells must be empty
    // beforehand.
    if (!half || home.board->EmptyCells.size() < 2) return false;

    for (int i = 0; i < 2; ++i) {
        // The nearest cell is looked up on each pass, because the first half has taken the
        // previous one.
        _itemsManager->SpawnItemToCell(*half, "Split", Item().ViewPosition(), *home.board->GetNearestEmptyCell(home));
    }
    _itemsManager->DestroyItem(target, "Split");
    --charges;
    entity->InvokeChanged();
    return true;
}

DESCRIBE(MergeItemSplitSettings) {
    type.Field("title", &MergeItemSplitSettings::title).Field("charges", &MergeItemSplitSettings::charges);
}

DESCRIBE(MergeItemSplitSave, "Fernhollow.Core.Merge.MergeItemSplitSave") {
    type.Field("charges", &MergeItemSplitSave::charges);
}

DESCRIBE(MergeItemSplitBehaviour) {}

}  // namespace Fernhollow
