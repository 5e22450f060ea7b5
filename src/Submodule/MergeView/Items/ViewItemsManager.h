#pragma once

#include "Architecture/Pooling/IObjectsPool.h"
#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

class AssetsManager;
class EntityInstance;
class IMergeCoverView;
class IMergeItemView;
class MergeCoverView;
class MergeItemView;
class MergeViewAnimator;
class PoolsManager;

/// Lends items and covers their pooled views, and keeps each item's dial on the right timer.
class ViewItemsManager final : public virtual Object {
public:
    ViewItemsManager(MergeViewAnimator& mergeViewAnimator, AssetsManager& assetsManager, PoolsManager& poolsManager);

    /// The view pops up at this place in the world, and shows once a cell has taken it.
    void CreateItemView(EntityInstance& item, Vec2 position);
    /// The item loses its view at once; the view shrinks away before it goes back to the pool.
    void DestroyItemView(EntityInstance& item, bool immediately = false);

    void CreateCoversViews(const EntityInstance& item);
    void CreateCoverView(EntityInstance& cover);
    void DestroyCoversViews(const EntityInstance& item);
    void DestroyCoverView(EntityInstance& cover);

    /// These give null for what is not on screen.
    IMergeItemView* GetItemView(const EntityInstance& item) const;
    IMergeCoverView* GetCoverView(const EntityInstance& cover) const;

private:
    void FollowTimers(EntityInstance& item);
    void StopFollowingTimers(const EntityInstance& item);

    MergeViewAnimator& _mergeViewAnimator;
    Ref<IObjectsPool<MergeItemView>> _itemsPool;
    Ref<IObjectsPool<MergeCoverView>> _coversPool;
};

}  // namespace Fernhollow
