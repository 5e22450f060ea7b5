/*
 * Links the pools to the container through an event: construction only stores the two references,
 * and Initialize and Dispose bound the time of listening.
 */
#pragma once

#include "Engine/Injection/DiContainer.h"

namespace Fernhollow {

class PoolsManager;

namespace Engine {
class SceneObject;
}

/// Injects every object that the pools create.
class PoolsManagerAndDiContainerMediator final : public IInitializable, public IDisposable {
public:
    PoolsManagerAndDiContainerMediator(PoolsManager& poolsManager, DiContainer& diContainer)
        : _poolsManager(poolsManager), _diContainer(diContainer) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnObjectCreated(SceneObject& object);

    // Held by reference, so both must outlive the mediator.
    PoolsManager& _poolsManager;
    DiContainer& _diContainer;
};

}  // namespace Fernhollow
