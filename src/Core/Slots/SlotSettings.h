#pragma once

#include <string>
#include <vector>

#include "Architecture/IDUtils/IIDKeeper.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

class Quest;

/// Marks settings that another module attaches to a room.
class ISlotAdditionalSettings : public virtual Object {};

using SlotSettingsByType = OrderedMap<const Type*, Ref<ISlotAdditionalSettings>>;

class LevelUpAdditionalSettings final : public ISlotAdditionalSettings {
public:
    /// By the room's present level. A `SlotLevelQuestElement` among the goods is what raises it.
    OrderedMap<int, Ref<Quest>> LevelUpExchanges;
};

class SlotLevelSettings final : public Asset {
public:
    ReferencedAsset<SceneObject> ViewTemplateRef;
    OrderedMap<std::string, float> Coefficients;
};

/// A room as it is designed.
class SlotSettings final : public Asset, public IIDKeeper {
public:
    std::string Name;
    /// Whether it is unlocked when the player gets it.
    bool Unlocked = false;
    bool Hidden = false;
    int MaxLevel = 0;
    std::vector<Ref<SlotLevelSettings>> LevelSettings;
    std::vector<Ref<ISlotAdditionalSettings>> AdditionalSettings;
    /// Filled from the list; of two of one class, the later counts.
    SlotSettingsByType AdditionalSettingsByType;

    /// The additional settings of exactly this class, or null.
    template <class T>
    T* GetSettings() const {
        return Cast<T>(AdditionalSettingsByType.ValueOr(&TypeOf<T>()));
    }
    void RefreshSettingsByType();

    void WhenLoaded() override { RefreshSettingsByType(); }
};

/// Every room.
class SlotsSettings final : public ModuleSettings {
public:
    std::vector<Ref<SlotSettings>> StartSlots;
    std::vector<Ref<SlotSettings>> AllSlotsSettings;
    /// Filled from the list as the asset is read.
    OrderedMap<std::string, Ref<SlotSettings>> AllSlotsSettingsByID;

    /// Null, with an error logged, for an unknown ID.
    SlotSettings* GetSettingsByID(const std::string& slotID) const;

    void WhenLoaded() override;
};

}  // namespace Fernhollow
