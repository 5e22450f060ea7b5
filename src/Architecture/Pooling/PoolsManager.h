#pragma once

#include "Architecture/Pooling/PoolsContainer.h"
#include "Engine/Object/Event.h"

namespace Fernhollow {

/// The pools that the whole game shares, one for each template.
class PoolsManager final : public IDisposable {
public:
    /// Raised for each new instance before it wakes, which is when the game injects it.
    Event<SceneObject&> ObjectCreated;

    /// Null without a template.
    template <class T>
    IObjectsPool<T>* GetOrCreatePool(T* original) {
        return _container->GetOrCreatePool(original, [self = Weak<PoolsManager>(this)](T& instance) {
            if (self) self->ObjectCreated(instance.sceneObject());
        });
    }
    template <class T, class Link>
    IObjectsPool<T>* GetOrCreatePool(const Pointer<T, Link>& original) {
        return GetOrCreatePool(original.Get());
    }

    void Dispose() override;

private:
    Ref<PoolsContainer> _container = New<PoolsContainer>("pools");
};

}  // namespace Fernhollow
