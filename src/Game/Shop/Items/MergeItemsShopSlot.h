#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Object/Ref.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/Timers/TimerSave.h"

namespace Fernhollow {

class EntityModel;
class ResourceQuestElement;

/// One item on sale, at its buy price.
class MergeItemsShopSlot final : public virtual Object {
public:
    MergeItemsShopSlot(EntityModel& item, int maxCount);

    Ref<EntityModel> Item;
    int Left;
    int MaxCount;
    Ref<ResourceQuestElement> Price;
};

struct MergeShopItemDataSave {
    static MergeShopItemDataSave Save(const MergeItemsShopSlot& slot);
    /// Null when the item no longer exists.
    static Ref<MergeItemsShopSlot> Load(const MergeShopItemDataSave& save, int maxCount);

    /// The item's asset name.
    std::string ItemID;
    int Left = 0;
};

class MergeItemsShopSaveData final : public SaveObject {
public:
    std::vector<MergeShopItemDataSave> Slots;
    /// To the next refresh of the slots.
    std::optional<Fernhollow::TimerSave> TimerSave;
    /// To the next reset of the refresh price.
    std::optional<Fernhollow::TimerSave> UpdateTimerSave;
    int UpdateTimerStep = 0;
};

}  // namespace Fernhollow
