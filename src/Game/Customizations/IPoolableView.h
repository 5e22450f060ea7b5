#pragma once

#include "Architecture/Pooling/PoolableBehaviour.h"

namespace Fernhollow {

/// What a cell of the wardrobe's lists shows.
class IPoolableModel : public virtual Object {};

/// A pooled cell that is filled from a model of its own kind.
class IPoolableView : public PoolableBehaviour<IPoolableView> {
public:
    virtual void Init(IPoolableModel& model) = 0;

    /// Takes a cell from the pool, puts it last under the parent and fills it.
    static IPoolableView& Place(IObjectsPool<IPoolableView>& pool, SceneObject& parent, IPoolableModel& model) {
        IPoolableView& view = *pool.Lock();
        view.GetObject().SetParent(&parent, false);
        view.GetObject().SetActive(true);
        view.Init(model);
        return view;
    }
};

}  // namespace Fernhollow
