#include "Core/Merge/Selling/MergeItemSellAction.h"

#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

void MergeItemSellAction::Construct(MergeScreenModel& mergeScreenModel) {
    _mergeScreenModel = mergeScreenModel;
}

void MergeItemSellAction::Init(EntityInstance& item) {
    _behaviour = item.GetBehaviour<MergeItemBaseBehaviour>();
}

bool MergeItemSellAction::Active() const {
    // Covers that forbid selling are for the sale itself to refuse; the button stays, as it does for any priced item.
    return _behaviour && _behaviour->settings->sellPrice;
}

std::string MergeItemSellAction::Text() const {
    const QuestElement* own = _behaviour ? _behaviour->settings->sellPrice.Get() : nullptr;
    return std::to_string(own ? own->amount : _mergeScreenModel->defaultSellPrice->amount);
}

void MergeItemSellAction::InvokeAction() {
    if (!Active()) return;
    if (_behaviour->FindCell()) {
        _mergeScreenModel->InvokeItemSell();
    } else {
        _mergeScreenModel->InvokeItemSellUndo();
    }
}

DESCRIBE(MergeItemSellAction) {}

}  // namespace Fernhollow
