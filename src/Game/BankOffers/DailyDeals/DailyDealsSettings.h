#pragma once

#include <string>
#include <vector>

#include "Architecture/IDUtils/IDBinding.h"
#include "Architecture/IDUtils/IIDKeeper.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "Architecture/RandomUtilities/Weighted.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

struct DailyDealsItemType : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "DailyDeals/ItemType";

    /// An item of a chain that the player is short of.
    static inline const MultiEnum Demand{ENUM_NAME, "Demand"};
    static inline const MultiEnum Generator{ENUM_NAME, "Generator"};
    static inline const MultiEnum Coin{ENUM_NAME, "Coin"};
    static inline const MultiEnum Crystal{ENUM_NAME, "Crystal"};
    static inline const MultiEnum Energy{ENUM_NAME, "Energy"};
};

/// One kind of offer that a slot may draw.
struct DailyDealsOfferSettings {
    float Weight() const { return weight; }

    MultiEnum ItemType;
    /// For a demand the worth that the item should have, otherwise its level.
    int LevelOrUsefulness = 0;
    int Count = 0;
    /// Of one unit.
    Ref<ResourceQuestElement> Price;
    /// No two offers with the same key are on sale together. May be empty.
    std::string Key;
    /// A slot draws by the weights of its own list instead.
    float weight = 0;
};

class DailyDealsSlotSettings final : public Asset, public virtual IIDKeeper {
public:
    std::vector<Weighted<DailyDealsOfferSettings>> Offers;
    /// Where the replacement of a sold-out offer comes from.
    IDBinding NextSlot;
    /// The lowest is filled first. A negative one is only ever a `NextSlot`.
    int Priority = 0;
    int ViewIndex = 0;
};

/// The daily deals. Times are in seconds.
class DailyDealsSettings final : public ModuleSettings {
public:
    const DailyDealsSlotSettings* FindSlot(const std::string& id) const;

    int ResetAllOffersTime = 0;
    /// In crystals.
    int ResetAllOffersPrice = 0;
    /// From selling out to being replaced.
    float SlotUpdateTime = 0;
    int MaxDemandItemsWithSameChain = 0;
    std::vector<Ref<DailyDealsSlotSettings>> Slots;
};

}  // namespace Fernhollow
