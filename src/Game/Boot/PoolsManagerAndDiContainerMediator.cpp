/*
 * Listens to the pools between Initialize and Dispose, and passes each object they report to
 * InjectTree with the container.
 */
#include "Game/Boot/PoolsManagerAndDiContainerMediator.h"

#include "Architecture/Pooling/PoolsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"

namespace Fernhollow {

void PoolsManagerAndDiContainerMediator::Initialize() {
    _poolsManager.ObjectCreated.Add(this, &PoolsManagerAndDiContainerMediator::OnObjectCreated);
}

void PoolsManagerAndDiContainerMediator::Dispose() {
    // Otherwise the pools could call a mediator that no longer exists.
    _poolsManager.ObjectCreated.RemoveAll(this);
}

void PoolsManagerAndDiContainerMediator::OnObjectCreated(SceneObject& object) {
    InjectTree(_diContainer, object);
}

DESCRIBE(PoolsManagerAndDiContainerMediator) {}

}  // namespace Fernhollow
