#pragma once

#include "Architecture/Pooling/PoolsManager.h"

namespace Fernhollow {

template <class T>
class IPoolableFactory : public virtual Object {
public:
    virtual T& Create(T& original) = 0;
};

/// Takes instances of a template from the shared pools.
template <class T>
class PoolableFactory final : public IPoolableFactory<T> {
public:
    explicit PoolableFactory(PoolsManager& pools) : _pools(pools) {}

    T& Create(T& original) override { return *_pools.GetOrCreatePool(&original)->Lock(); }

private:
    PoolsManager& _pools;
};

}  // namespace Fernhollow
