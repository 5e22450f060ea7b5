/*
 * Describes the base of save records so that its type name is stored.
 */
#include "Subsystem/Save/SaveObject.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(SaveObject, "Fernhollow.Subsystem.Save.SaveObject") {
    type.StoresTypeName();
}

}  // namespace Fernhollow
