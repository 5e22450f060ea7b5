#pragma once

#include "Architecture/IDUtils/IIDKeeper.h"
#include "Architecture/RandomUtilities/Weighted.h"
#include "Engine/Object/Asset.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

/// The odds of a surprise reward.
class CustomizationRandomPresetSettings final : public Asset, public IIDKeeper {
public:
    /// How many items one draw gives.
    std::vector<Weighted<int>> WeightedItemsCount;
    /// The most that each of them may be worth.
    std::vector<Weighted<int>> WeightedPrestigeMaxLevel;
    Ref<Sprite> Icon;
};

}  // namespace Fernhollow
