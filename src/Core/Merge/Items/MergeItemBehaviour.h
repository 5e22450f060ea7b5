#pragma once

#include "Core/Merge/Items/MergeItemBaseBehaviour.h"

namespace Fernhollow {

class BoardsManager;
class IMergeMediator;
class Timer;

/// The base of an item's further behaviours, with what nearly all of them need.
class MergeItemBehaviour : public EntityBehaviour {
public:
    MergeItemBaseBehaviour& Item() const { return MergeItemBaseBehaviour::Of(*entity); }

protected:
    /// The empty cell nearest to the item, other than its own. On a full board the player is told, and it is null.
    BoardCell* FindRoomNearby() const;
    /// Has the boards saved whenever the timer changes, also of itself: a lap that it moves after the clock was set
    /// back must be stored, or every start would move it again.
    void SaveOnChange(Timer& timer);

    Weak<ItemsManager> _itemsManager;
    Weak<BoardsManager> _boardsManager;
    Weak<IMergeMediator> _mergeMediator;

private:
    friend Description<MergeItemBehaviour>;
};

}  // namespace Fernhollow
