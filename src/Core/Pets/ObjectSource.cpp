/*
 * Gives reflection a name for each source of a pet or reward; a value added to the enum needs its
 * own line here too.
 */
#include "Core/Pets/ObjectSource.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(ObjectSource) {
    using S = ObjectSource;
    type.Value("StartObject", S::StartObject)
        .Value("LootBox", S::LootBox)
        .Value("Quest", S::Quest)
        .Value("Shop", S::Shop)
        .Value("Offer", S::Offer)
        .Value("EvolutionReward", S::EvolutionReward)
        .Value("InteractionReward", S::InteractionReward)
        .Value("Debug", S::Debug);
}

}  // namespace Fernhollow
