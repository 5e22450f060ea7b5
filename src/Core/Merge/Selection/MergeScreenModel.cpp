/*
 * Holds the state shown around the board and announces its changes to views. The three setters
 * keep selectedItem and itemSelled in step: a selection clears the sold flag, and a sale clears
 * the selection. A selection also raises OnCellSelected, for services that must react to it.
 */
#include "Core/Merge/Selection/MergeScreenModel.h"

#include "Core/Merge/Bubbles/MergeCoverBubbleBehaviour.h"
#include "Core/Merge/MergeSettings.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Quest.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

MergeScreenModel::MergeScreenModel(AssetsManager& assetsManager)
    : defaultSellPrice(assetsManager.RequireModuleSettings<MergeSettings>().defaultSellPrice) {}

std::string MergeScreenModel::ItemDescription() const {
    if (!selectedItem) return {};
    const auto& covers = MergeItemBaseBehaviour::Of(*selectedItem).covers;
    // Only the front cover is asked, so a bubble behind another cover does not change the text.
    const auto* bubble =
        covers.empty() ? nullptr : covers.front()->CoverEntity().GetBehaviour<MergeCoverBubbleBehaviour>();
    if (bubble) return bubble->settings->description;
    return selectedItem->model->descTerm;
}

void MergeScreenModel::SetSelectedItem(EntityInstance* item) {
    // Both fields are set before the event, whose listener may finish a waiting sale and announce
    // a change itself; views then already read the new selection.
    selectedItem = item;
    itemSelled = false;
    OnCellSelected(item);
    InvokeChanged();
}

// Does not raise OnCellSelected, which would make the sale final at once and leave nothing to
// undo.
void MergeScreenModel::SetItemSelled() {
    selectedItem = nullptr;
    itemSelled = true;
    InvokeChanged();
}

void MergeScreenModel::ClearItemSelled() {
    itemSelled = false;
    InvokeChanged();
}

DESCRIBE(MergeScreenModel) {
    using Self = MergeScreenModel;
    type.Property("selectedItem", &Self::selectedItem)
        .Property("nextReward", &Self::nextReward)
        .Property("itemSelled", &Self::itemSelled)
        .Property("defaultSellPrice", &Self::defaultSellPrice)
        .Property("currentQuest", &Self::currentQuest)
        .Property("_selectedQuest", &Self::_selectedQuest)
        .Property("_activeQuests", &Self::_activeQuests)
        .Property("HasItemInfo", &Self::HasItemInfo)
        .Property("ItemDescription", &Self::ItemDescription)
        .Method("InvokeItemInfo", &Self::InvokeItemInfo)
        .Method("InvokeGetReward", &Self::InvokeGetReward)
        .Method("InvokeItemSell", &Self::InvokeItemSell)
        .Method("InvokeItemSellUndo", &Self::InvokeItemSellUndo)
        .Method("InvokeSpawnerSkip", &Self::InvokeSpawnerSkip);
}

}  // namespace Fernhollow
