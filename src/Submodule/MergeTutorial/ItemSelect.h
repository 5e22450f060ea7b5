#pragma once

#include <vector>

#include "Engine/System/Maths/Math.h"
#include "General/Tutorials/Targets/UISingleTargetSettings.h"

namespace Fernhollow {

class BoardsManager;
class EntityModel;
class MergeCoreManager;
class MergeItemBaseBehaviour;

/// Picks out items of the board for an activity: by their model, or by a cell.
struct ItemSelect {
    /// Null when there is none. The item in a cell is given even if it is the excluded one.
    MergeItemBaseBehaviour* FindItem(const BoardsManager& boards, const MergeCoreManager& mergeCore,
                                     const MergeItemBaseBehaviour* exclude = nullptr) const;
    /// Always by the model.
    std::vector<MergeItemBaseBehaviour*> FindAllItems(const MergeCoreManager& mergeCore) const;

    bool useItem = false;
    Ref<EntityModel> target;
    /// An item under a single cover still counts.
    bool skipCoveredItems = false;
    /// No covered item counts.
    bool onlyUncovered = false;
    Vec2Int gridCell{};
    /// For `BrookMergeItemsActivity`: the item can be merged into, but not picked up.
    bool disableDrag = false;
};

/// Names two items of the board.
class MergeItemDualTargetSettings final : public ITutorialTargetSettings {
public:
    Value First() const override { return FirsItem; }
    Value Second() const override { return SecondItem; }

    ItemSelect FirsItem;
    ItemSelect SecondItem;
};

}  // namespace Fernhollow
