#include "Subsystem/FX/FXSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(FXSettings) {
    type.Field("ProfileBySlot", &FXSettings::ProfileBySlot);
}

}  // namespace Fernhollow
