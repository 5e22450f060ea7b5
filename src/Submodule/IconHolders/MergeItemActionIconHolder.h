#pragma once

#include "General/Quests/IQuestIconHolder.h"

namespace Fernhollow {

class MergeItemActionModel;
class MergeItemSpawnerBlockerAction;

/// Finds the picture of the price on the selected item's action button.
class MergeItemActionIconHolder final : public virtual Object {
public:
    explicit MergeItemActionIconHolder(IQuestIconHolder& questIconHolder) : _questIconHolder(questIconHolder) {}

    bool TryGetMergeItemActionIcon(const MergeItemActionModel& actionModel, Sprite*& icon) const;
    /// Starting to open is free, so there is a price only while it opens.
    bool TryGetBlockerActionIcon(const MergeItemSpawnerBlockerAction& action, Sprite*& icon) const;
    bool TryGetMergeActionIcon(const MergeItemActionModel& action, Sprite*& icon) const;

private:
    IQuestIconHolder& _questIconHolder;
};

}  // namespace Fernhollow
