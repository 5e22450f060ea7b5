#pragma once

#include <optional>
#include <vector>

#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Math.h"
#include "Submodule/MergeView/Hints/MergeTipLogic.h"

namespace Fernhollow {

class Board;
class EntityInstance;
class EntityModel;
class MergeItemBaseBehaviour;

/// Two items that would merge if the second were dragged onto the first.
struct MergePair {
    Ref<EntityInstance> first;
    Ref<EntityInstance> second;
};

/// Looks for merges that the player could make. It keeps its lists from one look to the next, so that the hint, which
/// looks every few seconds, allocates nothing once they have grown to the size of the board.
class MergePairFinder {
public:
    /// Twins of which one is stuck under a cover come first, then generators, then resources, then the lowest level.
    std::optional<MergePair> FindPair(const Board& board, MergeTipLogic logic);
    /// Whether any twins lie on the board of which at least one can be dragged.
    bool AnyOn(const Board& board);

private:
    using Item = const MergeItemBaseBehaviour*;

    /// The candidates of one model, in the order in which the model first shows up on the board.
    struct Twins {
        const EntityModel* model;
        Item front;
        int count = 0;
        bool draggable = false;
        bool halfCovered = false;
    };

    struct Ranked {
        float distance;
        int order;
        Item item;
    };

    void CollectCandidates(const Board& board);
    void CollectTwins();
    const Twins* FindBestGroup() const;
    /// Fills `_group` with the items of the best twins; false when there are none.
    bool FindGroupOfItems();
    Item ChooseFirstItem();
    std::optional<MergePair> FindPairInGroup(MergeTipLogic logic);
    Item ChooseSecondItem(Item first, MergeTipLogic logic) const;
    std::optional<MergePair> FindFirstFromPivot(const Board& board, Vec2 pivot);

    /// The mergeable items in the order of the cells.
    std::vector<Item> _items;
    std::vector<Twins> _twins;
    /// The items of the chosen twins, and then a part of them to draw from.
    std::vector<Item> _group;
    std::vector<Item> _pool;
    std::vector<Ranked> _ranked;
};

/// One-off looks, for callers that look seldom.
namespace MergePairs {

std::optional<MergePair> FindPair(const Board& board, MergeTipLogic logic);
bool AnyOn(const Board& board);

}  // namespace MergePairs

}  // namespace Fernhollow
