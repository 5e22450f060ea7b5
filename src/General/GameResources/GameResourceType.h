#pragma once

#include <cstdint>

namespace Fernhollow {

/// The game's currencies and counters. Saves hold both these numbers and these names.
enum class GameResourceType : int32_t {
    None = 0,
    Crystals = 1,
    Coins = 2,
    Energy = 3,
    Experience = 4,
    MergeEnergy = 5,
    Instrument_Book = 6,
    Instrument_Crystal = 7,
    Instrument_Essence = 8,
    Instrument_4 = 9,
    Instrument_5 = 10,
    Instrument_6 = 11,
    Instrument_7 = 12,
    Instrument_8 = 13,
    Instrument_9 = 14,
    Instrument_10 = 15,
};

}  // namespace Fernhollow
