/*
 * Describes the skip price settings to reflection under an explicit type name, with their one
 * field.
 */
#include "Core/Merge/Generators/SpawnerSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(SpawnerSettings, "Fernhollow.Core.Merge.SpawnerSettings") {
    type.Field("minutesByOneHardCurrency", &SpawnerSettings::minutesByOneHardCurrency);
}

}  // namespace Fernhollow
