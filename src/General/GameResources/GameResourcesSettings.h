#pragma once

#include "Engine/Object/OrderedMap.h"
#include "General/GameResources/GameResourceType.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

/// Every resource of the game, in the order of loading and saving. The balances live in here too.
class GameResourcesSettings final : public ModuleSettings {
public:
    OrderedMap<GameResourceType, Ref<GameResourceLogic>> resources;
};

}  // namespace Fernhollow
