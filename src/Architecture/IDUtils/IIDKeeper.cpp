/*
 * Registers the keeper's single field with the reflection system.
 */
#include "Architecture/IDUtils/IIDKeeper.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(IIDKeeper) {
    type.Field("ID", &IIDKeeper::ID);
}

}  // namespace Fernhollow
