#pragma once

#include <string>
#include <vector>

#include "Architecture/IDUtils/IDBinding.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

struct PetIDWeighted {
    IDBinding PetID;
    float PetWeight = 0;

    float Weight() const { return PetWeight; }
};

struct PackSettings {
    std::string PackID;
    int RequiredLevel = 0;
    std::vector<PetIDWeighted> Pets;
};

class PetGeneratorGroupSettings final : public Asset {
public:
    Ref<ResourceQuestElement> Price;
    std::vector<PackSettings> Packs;
};

/// The terms for drawing other offers. Offers are not drawn at random so far, so only the price is ever read.
class PetGeneratorSettings final : public ModuleSettings {
public:
    Ref<ResourceQuestElement> ReRollPrice;
    int MaxReRollCount = 0;
    float PaidToFreeChance = 0;
    float PremiumDiscountCoeff = 0;
    Ref<PetGeneratorGroupSettings> FreeGroup;
    Ref<PetGeneratorGroupSettings> PaidGroup;
    Ref<PetGeneratorGroupSettings> PremiumGroup;
};

}  // namespace Fernhollow
