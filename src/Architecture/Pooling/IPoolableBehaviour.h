#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {
namespace Engine {
class SceneObject;
}

template <class T = void>
class IPoolableBehaviour;

/// A component that a pool can hold.
template <>
class IPoolableBehaviour<void> : public virtual Object {
public:
    /// The object that the component sits on, which is also its transform and has its name.
    virtual SceneObject& sceneObject() const = 0;

    /// It is lent again; a new instance is not told.
    virtual void OnLock() = 0;
    /// It has been given back and lies under the pool's inactive root.
    virtual void OnFree() = 0;
};

template <class T>
class IPoolableBehaviour : public IPoolableBehaviour<> {
public:
    /// A copy of the component's object under the parent.
    virtual T& Instantiate(SceneObject* parent) = 0;
};

}  // namespace Fernhollow
