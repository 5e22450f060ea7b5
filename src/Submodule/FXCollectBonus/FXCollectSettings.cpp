/*
 * Registers the reward flight settings with reflection, binding the name of each field to its
 * member.
 */
#include "Submodule/FXCollectBonus/FXCollectSettings.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/FX/FXHolder.h"

namespace Fernhollow {

DESCRIBE(FXCollectSettings, "Fernhollow.Submodule.FXCollectBonus.FXCollectSettings") {
    using Self = FXCollectSettings;
    // The names are strings separate from the members, so renaming a member does not change the
    // registered name, and a new setting needs its own line here.
    type.Field("FXCollectItemTemplate", &Self::FXCollectItemTemplate)
        .Field("FXCollectResourceTemplate", &Self::FXCollectResourceTemplate)
        .Field("ItemsTypeToHUDType", &Self::ItemsTypeToHUDType)
        .Field("collectDelay", &Self::collectDelay)
        .Field("spawnDelay", &Self::spawnDelay)
        .Field("spawnRadiusMin", &Self::spawnRadiusMin)
        .Field("spawnRadiusMax", &Self::spawnRadiusMax)
        .Field("maxParticlesPerType", &Self::maxParticlesPerType)
        .Field("defaultSpawnedPoolCount", &Self::defaultSpawnedPoolCount);
}

}  // namespace Fernhollow
