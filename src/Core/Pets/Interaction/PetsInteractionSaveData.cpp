/*
 * Registers the touch counters and the map that holds them with reflection under explicit string
 * names, which stay the same if a C++ member is renamed.
 */
#include "Core/Pets/Interaction/PetsInteractionSaveData.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(InteractionData) {
    type.Field("TotalInteractionCount", &InteractionData::TotalInteractionCount)
        .Field("CurrentInteractionCount", &InteractionData::CurrentInteractionCount);
}

DESCRIBE(PetsInteractionSaveData, "Fernhollow.Core.Pets.PetsInteractionSaveData") {
    type.Field("Interactions", &PetsInteractionSaveData::Interactions);
}

}  // namespace Fernhollow
