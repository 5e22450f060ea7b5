#pragma once

#include "Architecture/Pooling/PoolableBehaviour.h"
#include "RecycleScrollerUI/IRecycleScrollerCellView.h"

namespace Fernhollow {

/// The base of a row that comes from an object pool: `class Row : public PoolableRecycleScrollerCellView<Row>`.
template <class T>
class PoolableRecycleScrollerCellView : public PoolableBehaviour<T>, public IRecycleScrollerCellView {
public:
    SceneObject& RectTransform() const override { return this->GetObject(); }
};

}  // namespace Fernhollow
