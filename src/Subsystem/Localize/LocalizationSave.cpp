/*
 * Registers the saved language choice with reflection under its full name.
 */
#include "Subsystem/Localize/LocalizationSave.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(LocalizationSave, "Fernhollow.Subsystem.Localize.LocalizationSave") {
    type.Field("language", &LocalizationSave::language);
}

}  // namespace Fernhollow
