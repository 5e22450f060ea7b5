#pragma once

#include "Game/Customizations/IPoolableView.h"
#include "RecycleScrollerUI/PoolableRecycleScrollerCellView.h"

namespace Fernhollow {

/// One row of the gallery.
struct ContainerModel {
    Ref<IObjectsPool<IPoolableView>> Pool;
    std::vector<Ref<IPoolableModel>> Models;
    float Size = 0;
};

/// Shows a row with cells from the row's own pool.
class ContainerView final : public PoolableRecycleScrollerCellView<ContainerView> {
public:
    void SetModel(const ContainerModel& row);
    void OnFree() override { Clear(); }

private:
    void Clear();

    Ref<IObjectsPool<IPoolableView>> _cellPool;
    std::vector<Weak<IPoolableView>> _views;
};

}  // namespace Fernhollow
