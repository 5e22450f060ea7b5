/*
 * Ties each resource type to the text name that reflection knows it by.
 */
#include "General/GameResources/GameResourceType.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(GameResourceType) {
    using enum GameResourceType;
    // The discovery record stores names, so changing one here would orphan what players have saved
    // under the old one. The digits in the Instrument names are not the enum's numbers:
    // Instrument_4 is 9 and Instrument_10 is 15.
    type.Value("None", None)
        .Value("Crystals", Crystals)
        .Value("Coins", Coins)
        .Value("Energy", Energy)
        .Value("Experience", Experience)
        .Value("MergeEnergy", MergeEnergy)
        .Value("Instrument_Book", Instrument_Book)
        .Value("Instrument_Crystal", Instrument_Crystal)
        .Value("Instrument_Essence", Instrument_Essence)
        .Value("Instrument_4", Instrument_4)
        .Value("Instrument_5", Instrument_5)
        .Value("Instrument_6", Instrument_6)
        .Value("Instrument_7", Instrument_7)
        .Value("Instrument_8", Instrument_8)
        .Value("Instrument_9", Instrument_9)
        .Value("Instrument_10", Instrument_10);
}

}  // namespace Fernhollow
