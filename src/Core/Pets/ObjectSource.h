#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Where a pet or a reward came from.
enum class ObjectSource { StartObject, LootBox, Quest, Shop, Offer, EvolutionReward, InteractionReward, Debug };

}  // namespace Fernhollow
