#pragma once

#include "Architecture/Pooling/IObjectsPool.h"
#include "Architecture/Pooling/IPoolableBehaviour.h"
#include "Engine/Scene/Instantiate.h"

namespace Fernhollow {

/// The base of a pooled view: `class Spark : public PoolableBehaviour<Spark>`.
template <class T>
class PoolableBehaviour : public Component, public IPoolableBehaviour<T> {
public:
    SceneObject& sceneObject() const override { return GetObject(); }
    void OnLock() override {}
    void OnFree() override {}
    T& Instantiate(SceneObject* parent) override { return dynamic_cast<T&>(Engine::Instantiate(*this, parent)); }

    /// Where the view gives itself back; whoever takes it sets this. It stays safe to use after the pool's disposal.
    Ref<IObjectsPool<T>> pool;
};

}  // namespace Fernhollow
