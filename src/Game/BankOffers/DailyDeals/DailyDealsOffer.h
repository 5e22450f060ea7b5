#pragma once

#include <optional>
#include <string>

#include "Engine/Object/OrderedMap.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

/// What is on sale at one place of the daily deals. A replacement changes the goods and keeps the object.
class DailyDealsOffer final : public virtual Object {
public:
    int ViewIdx = 0;
    /// These two are those of the place's first offer since the last reset.
    std::string Key;
    std::string SlotID;
    Ref<EntityModel> Item;
    int Left = 0;
    int MaxCount = 0;
    Ref<ResourceQuestElement> Price;
    /// Only while it is sold out and waits to be replaced. It is not saved.
    Ref<Timer> Cooldown;
};

struct DailyDealsOfferSave {
    static DailyDealsOfferSave Save(const DailyDealsOffer& offer);
    /// Null when the item or the price is gone.
    static Ref<DailyDealsOffer> Load(const DailyDealsOfferSave& save);

    int ViewIdx = 0;
    std::string Key;
    std::string SlotID;
    /// The item's asset name.
    std::string ItemID;
    int MaxCount = 0;
    int Left = 0;
    Ref<QuestElementSave> Price;
};

class DailyDealsSaveData final : public SaveObject {
public:
    /// By place.
    OrderedMap<int, DailyDealsOfferSave> Offers;
    std::optional<Fernhollow::TimerSave> TimerSave;
};

}  // namespace Fernhollow
