#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

class Board;
class EntityInstance;

/// One place of a board: a hole, or room for one item.
class BoardCell final : public virtual Object {
public:
    BoardCell(Board& owner, Vec2Int position);

    /// Puts an item in the cell, or empties it. Every move goes through here, and the views follow the event.
    void SetItem(EntityInstance* newItem, bool instant = true, bool translate = true);

    /// False for a hole.
    bool Active = false;
    /// The column from the left and the row from the bottom.
    const Vec2Int pos;
    const Weak<Board> board;
    /// Written only by `SetItem`.
    Ref<EntityInstance> item;

    /// With `instant` the item's view jumps into the cell. Otherwise it stays where it is on screen, and glides in if
    /// `translate` is set.
    Event<BoardCell&, bool /*instant*/, bool /*translate*/> OnContentChanged;
};

}  // namespace Fernhollow
