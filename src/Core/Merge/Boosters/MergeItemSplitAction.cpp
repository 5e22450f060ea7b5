/*
 * Gives the selection panel the title and the remaining charges of a split tool. `Init` binds to
 * one item and listens for its changes; the first change ends that subscription and is passed on,
 * so `Init` has to run again before the next one is heard.
 */
#include "Core/Merge/Boosters/MergeItemSplitAction.h"

#include "Core/Merge/Boosters/MergeItemSplitBehaviour.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void MergeItemSplitAction::Init(EntityInstance& item) {
    // Must come before `_split` is reassigned, as the old item is reached through it.
    StopListening();
    _split = item.GetBehaviour<MergeItemSplitBehaviour>();
    if (_split) item.OnChanged.Add(this, &MergeItemSplitAction::UpdateModel);
}

bool MergeItemSplitAction::Active() const {
    return _split && _split->charges > 0;
}

std::string MergeItemSplitAction::Title() const {
    return _split ? _split->settings->title : std::string();
}

std::string MergeItemSplitAction::Text() const {
    return _split ? std::to_string(_split->charges) : std::string();
}

void MergeItemSplitAction::UpdateModel() {
    // Whoever redraws asks for the action again, which renews the subscription.
    StopListening();
    InvokeChanged();
}

void MergeItemSplitAction::StopListening() {
    if (_split) _split->entity->OnChanged.Remove(this, &MergeItemSplitAction::UpdateModel);
}

DESCRIBE(MergeItemSplitAction) {}

}  // namespace Fernhollow
