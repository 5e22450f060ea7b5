/*
 * Describes the one field of the settings, the table from slot to profile.
 */
#include "Subsystem/FX/FXSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(FXSettings, "Fernhollow.Subsystem.FX.FXSettings") {
    type.Field("ProfileBySlot", &FXSettings::ProfileBySlot);
}

}  // namespace Fernhollow
