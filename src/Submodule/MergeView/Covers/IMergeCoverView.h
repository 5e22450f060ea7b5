#pragma once

#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

/// A cover on screen: a child of its item's view.
class IMergeCoverView : public IEntityView {
public:
    /// Null for no cover, and for one that is not on screen.
    static IMergeCoverView* Of(const EntityInstance* cover) {
        return cover ? Cast<IMergeCoverView>(cover->view) : nullptr;
    }

    virtual void Init(EntityModel& coverModel) = 0;
    virtual void SetVisible(bool visible) = 0;
    /// Its item is lifted above the board.
    virtual void SetFlyOver(bool fly) = 0;
};

}  // namespace Fernhollow
