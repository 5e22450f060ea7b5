/*
 * Decides by the kind of action whether its button has a price picture, and leaves finding the
 * picture to the quest icon holder. Where there is no price, the icon is set to null and the
 * result is false, so an old picture is not left behind.
 */
#include "Submodule/IconHolders/MergeItemActionIconHolder.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerAction.h"
#include "Core/Merge/Boosters/MergeItemSplitAction.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/IconHolders/IconHolderCases.h"

namespace Fernhollow {

using IconHolderCases::Unhandled::NullSprite;

bool MergeItemActionIconHolder::TryGetMergeItemActionIcon(const MergeItemActionModel& actionModel,
                                                          Sprite*& icon) const {
    // Blockers have a rule of their own and must be caught before the general case, which would
    // look up a price even for one that is not opening.
    if (const auto* blocker = actionModel.As<MergeItemSpawnerBlockerAction>())
        return TryGetBlockerActionIcon(*blocker, icon);
    if (actionModel.Is<MergeItemSplitAction>()) return NullSprite(icon);
    return TryGetMergeActionIcon(actionModel, icon);
}

bool MergeItemActionIconHolder::TryGetBlockerActionIcon(const MergeItemSpawnerBlockerAction& action,
                                                        Sprite*& icon) const {
    return action.IsOpening() ? TryGetMergeActionIcon(action, icon) : NullSprite(icon);
}

bool MergeItemActionIconHolder::TryGetMergeActionIcon(const MergeItemActionModel& action, Sprite*& icon) const {
    return _questIconHolder.TryGetIconByQuestElement(action.Quest(), icon);
}

DESCRIBE(MergeItemActionIconHolder) {}

}  // namespace Fernhollow
