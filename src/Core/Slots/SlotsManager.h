#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Core/Slots/Slot.h"
#include "Engine/Reflection/Resolver.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class ExchangeManager;
class SaveManager;
class UIManager;

struct SlotSave {
    std::string ID;
    bool Unlocked = false;
    int Level = 0;
};

class SlotsSaveData final : public SaveObject {
public:
    std::vector<SlotSave> Slots;
};

/// Keeps the player's rooms, and sells and grants their levels.
class SlotsManager final : public ISaveEntity, public ILoader {
public:
    /// The room, its old level and its new one.
    using SlotLevelUpDelegate = Event<Slot&, int, int>;

    SlotsManager(SaveManager& saveManager, ExchangeManager& exchangeManager, Lazy<UIManager> uiManager,
                 AssetsManager& assetsManager);

    Event<Slot&> SlotAdded;
    SlotLevelUpDelegate SlotLevelUp;
    Event<> OnSlotsLoaded;

    const SlotsSettings& Settings() const { return _settings; }
    const std::vector<Ref<Slot>>& AllSlots() const { return _slots; }
    std::vector<Ref<Slot>> VisibleSlots() const;
    int GetUnlockedSlotsCount() const;
    /// Null when the player does not have the room.
    Slot* FindSlot(const std::string& slotID) const;
    /// The same, for a room that should be there: its absence is logged.
    Slot* GetSlotByID(const std::string& slotID) const;

    /// A room that the player has already is left as it is. Null for an unknown ID.
    Slot* AddSlot(const std::string& slotID);

    /// When the price cannot be paid, a window says so.
    bool PurchaseLevelUp(const std::string& slotID);
    /// Stops at the room's maximum.
    void GiveLevel(const std::string& slotID, int levelAmount);
    /// False, with nothing taken, when the room has too few.
    bool ClaimLevel(const std::string& slotID, int levelAmount);

    void Load() override;
    void Save() override;

private:
    Slot& Link(const SlotSave& save, SlotSettings& settings);
    SlotSave& EntryOf(const std::string& slotID);
    void HandleLevelChanged(Slot& slot);
    void HandleUnlocked(const std::string& slotID, SlotUnlockSource, const std::string&);

    SaveManager& _saveManager;
    ExchangeManager& _exchangeManager;
    Lazy<UIManager> _uiManager;
    SlotsSettings& _settings;
    Ref<SlotsSaveData> _saveData;
    std::vector<Ref<Slot>> _slots;
};

}  // namespace Fernhollow
