/*
 * Passes disposal of the shared pools on to their container.
 */
#include "Architecture/Pooling/PoolsManager.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void PoolsManager::Dispose() {
    _container->Dispose();
}

DESCRIBE(PoolsManager) {}

}  // namespace Fernhollow
