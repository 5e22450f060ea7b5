/*
 * Describes the catalogue's single field, its list of references, to reflection.
 */
#include "Subsystem/AssetsManager/AssetsSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(AssetsSettings) {
    type.Field("ModulesSettingsRefs", &AssetsSettings::ModulesSettingsRefs);
}

}  // namespace Fernhollow
