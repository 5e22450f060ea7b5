#pragma once

#include "Engine/Object/OrderedMap.h"
#include "General/GameResources/GameResourceType.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/UI/HUD/HUDType.h"

namespace Fernhollow {

class FXHolder;

/// What flying rewards look like, and where they go. Lengths are in world units and times in seconds.
class FXCollectSettings final : public ModuleSettings {
public:
    Ref<FXHolder> FXCollectItemTemplate;
    /// A resource without an entry does not fly.
    OrderedMap<GameResourceType, Ref<FXHolder>> FXCollectResourceTemplate;
    /// By the name of the element's own class. Any other reward without an entry does not fly, even to a given target.
    OrderedMap<std::string, HUDType> ItemsTypeToHUDType;

    /// Between one icon and the next: on the way to the target, and in the burst.
    float collectDelay = 0;
    float spawnDelay = 0;
    float spawnRadiusMin = 0;
    float spawnRadiusMax = 0;
    int maxParticlesPerType = 25;
    int defaultSpawnedPoolCount = 100;
};

}  // namespace Fernhollow
