#pragma once

#include "RecycleScrollerUI/IRecycleScrollerCellView.h"

namespace Fernhollow {

/// A page of a `RecycleScrollerSnap`.
class IRecycleScrollerSnapCellView : public IRecycleScrollerCellView {
public:
    virtual void SetModel(Object* model) = 0;
};

/// Where a `RecycleScrollerSnap` gets its pages.
class IRecycleScrollerSnapCellPool : public virtual Object {
public:
    /// A view that is ready to show the model, under the parent.
    virtual IRecycleScrollerSnapCellView& Lock(SceneObject& parent, Object* model) = 0;
    virtual void Free(IRecycleScrollerSnapCellView& item) = 0;
};

}  // namespace Fernhollow
