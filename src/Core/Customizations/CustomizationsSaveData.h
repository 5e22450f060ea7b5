#pragma once

#include <string>
#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

/// What the records of the pets' and the rooms' things share.
class CustomizationsSaveData : public SaveObject {
public:
    /// Item IDs by the stored text of the slot type. The keys stay texts, so that a damaged one is written back.
    using Slots = OrderedMap<std::string, std::string>;

    /// An ID for each copy.
    std::vector<std::string> Items;
    /// By pet or room. What is equipped need not be owned, and may be equipped elsewhere too.
    OrderedMap<std::string, Slots> EquippedItems;

    int CurrentVersion() const override { return 1; }
};

class PetsCustomizationsSaveData final : public CustomizationsSaveData {
public:
    std::vector<std::string> Pets;
};

class RoomsCustomizationsSaveData final : public CustomizationsSaveData {};

}  // namespace Fernhollow
