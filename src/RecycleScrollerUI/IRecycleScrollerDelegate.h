#pragma once

#include "RecycleScrollerUI/IRecycleScrollerCellView.h"

namespace Fernhollow {

class RecycleScroller;

/// The data behind a `RecycleScroller`. It owns the views; the scroller only parents, sizes and numbers them.
class IRecycleScrollerDelegate : public virtual Object {
public:
    virtual int GetNumberOfCells(const RecycleScroller& scroller) = 0;
    /// The item's length along the scroll axis, without spacing.
    virtual float GetCellViewSize(const RecycleScroller& scroller, int dataIndex) = 0;
    virtual IRecycleScrollerCellView& GetCellView(RecycleScroller& scroller, int dataIndex, int cellIndex) = 0;
    /// The view has left the visible range, and may go back to its pool.
    virtual void CellViewWillRecycle(IRecycleScrollerCellView& cellView) = 0;
};

}  // namespace Fernhollow
