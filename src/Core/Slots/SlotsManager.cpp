/*
 * Keeps two parallel records of the player's rooms: live `Slot` objects and the entries of the
 * save data. `Load` builds the rooms from the entries, and `AddSlot` creates an entry and then its
 * room. After that the rooms' own events carry level changes and unlocks back into the entries.
 * `Load` has to run before `AddSlot` or `Save`, as both use the save data it fetches.
 */
#include "Core/Slots/SlotsManager.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Core/Bank/BankTypes.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Quests/Quest.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

SlotsManager::SlotsManager(SaveManager& saveManager, ExchangeManager& exchangeManager, Lazy<UIManager> uiManager,
                           AssetsManager& assetsManager)
    : _saveManager(saveManager),
      _exchangeManager(exchangeManager),
      _uiManager(uiManager),
      _settings(assetsManager.RequireModuleSettings<SlotsSettings>()) {}

std::vector<Ref<Slot>> SlotsManager::VisibleSlots() const {
    std::vector<Ref<Slot>> visible = _slots;
    std::erase_if(visible, [](const Slot* slot) { return slot->Settings->Hidden; });
    return visible;
}

int SlotsManager::GetUnlockedSlotsCount() const {
    // Hidden rooms count here too, unlike in `VisibleSlots`.
    return static_cast<int>(std::ranges::count_if(_slots, &Slot::Unlocked));
}

Slot* SlotsManager::FindSlot(const std::string& slotID) const {
    const auto found = std::ranges::find(_slots, slotID, &Slot::ID);
    return found == _slots.end() ? nullptr : found->Get();
}

Slot* SlotsManager::GetSlotByID(const std::string& slotID) const {
    Slot* slot = FindSlot(slotID);
    if (!slot) Log::Error("Cant find slot for id: " + slotID);
    return slot;
}

Slot* SlotsManager::AddSlot(const std::string& slotID) {
    if (Slot* owned = FindSlot(slotID)) return owned;
    SlotSettings* settings = _settings.GetSettingsByID(slotID);
    // Checked before anything is stored, so an unknown ID leaves no entry behind.
    if (!settings) return nullptr;
    // The entry comes first because `Link` makes the room from it. The level starts at 0, whatever
    // the design says about the lock.
    _saveData->Slots.push_back({.ID = settings->ID, .Unlocked = settings->Unlocked});
    Slot& slot = Link(_saveData->Slots.back(), *settings);
    SetDirty(true);
    SlotAdded(slot);
    return &slot;
}

// Does not raise the level itself: that is up to a level reward in the exchange, whose handler
// calls `GiveLevel`.
bool SlotsManager::PurchaseLevelUp(const std::string& slotID) {
    const Slot* slot = FindSlot(slotID);
    if (!slot || slot->MaxLevelReached()) return false;
    const auto* levelUp = slot->GetSettings<LevelUpAdditionalSettings>();
    // The price depends on the present level: a room at level 2 uses the exchange stored under 2.
    // Without one there is nothing to buy, and no window is shown.
    Quest* exchange = levelUp ? levelUp->LevelUpExchanges.ValueOr(slot->Level()).Get() : nullptr;
    if (!exchange) return false;
    if (_exchangeManager.TryApplyExchange(*exchange, "PurchaseLevelUp")) return true;
    _uiManager->Show(BankWindowType::NoCurrency, exchange);
    return false;
}

void SlotsManager::GiveLevel(const std::string& slotID, int levelAmount) {
    Slot* slot = FindSlot(slotID);
    if (!slot || slot->MaxLevelReached()) return;
    const int oldLevel = slot->Level();
    // At level 3 of 5, a gift of 4 gives min(7, 5) = 5, and listeners are told 3 and 5. The
    // saturating sum keeps a huge amount from wrapping round to a negative level.
    slot->SetLevel(std::min(SaturatingAdd(oldLevel, levelAmount), slot->MaxLevel()));
    SetDirty(true);
    // Comes after `SetLevel`, whose event has by then written the new level to the save entry.
    SlotLevelUp(*slot, oldLevel, slot->Level());
}

bool SlotsManager::ClaimLevel(const std::string& slotID, int levelAmount) {
    Slot* slot = FindSlot(slotID);
    // A room at level 0 refuses even a claim of 0. From level 3, a claim of 2 leaves 1 and a claim
    // of 4 is refused.
    if (!slot || slot->Level() <= 0 || slot->Level() < levelAmount) return false;
    slot->SetLevel(slot->Level() - levelAmount);
    SetDirty(true);
    return true;
}

void SlotsManager::Load() {
    _saveData = _saveManager.Get<SlotsSaveData>();
    for (const SlotSave& save : _saveData->Slots) {
        // Rooms are linked as the loop goes, so a repeated ID is found here. An entry without
        // settings makes no room but stays in the save data.
        if (FindSlot(save.ID)) {
            Log::Warning("The room {0} is saved twice; the first entry counts", save.ID);
        } else if (SlotSettings* settings = _settings.GetSettingsByID(save.ID)) {
            Link(save, *settings);
        }
    }
    // Loaded rooms are announced once, all together; `SlotAdded` is only for rooms gained later.
    OnSlotsLoaded();
}

void SlotsManager::Save() {
    _saveManager.Set(*_saveData);
}

Slot& SlotsManager::Link(const SlotSave& save, SlotSettings& settings) {
    Slot& slot = *_slots.emplace_back(New<Slot>(save.ID, save.Level, save.Unlocked, settings));
    slot.OnLevelChanged.Add(this, &SlotsManager::HandleLevelChanged);
    slot.OnUnlocked.Add(this, &SlotsManager::HandleUnlocked);
    return slot;
}

/// Every room was made from an entry, and entries are never removed.
SlotSave& SlotsManager::EntryOf(const std::string& slotID) {
    // Looked up by ID each time, since a stored reference would dangle when the vector grows. The
    // first match is also the entry that `Load` used.
    return *std::ranges::find(_saveData->Slots, slotID, &SlotSave::ID);
}

void SlotsManager::HandleLevelChanged(Slot& slot) {
    EntryOf(slot.ID()).Level = slot.Level();
    SetDirty(true);
}

void SlotsManager::HandleUnlocked(const std::string& slotID, SlotUnlockSource, const std::string&) {
    // Only `Unlock` leads here; `SetUnlocked` raises no `OnUnlocked` and so leaves the entry
    // alone.
    EntryOf(slotID).Unlocked = true;
    SetDirty(true);
}

DESCRIBE(SlotSave) {
    type.Field("ID", &SlotSave::ID).Field("Unlocked", &SlotSave::Unlocked).Field("Level", &SlotSave::Level);
}

DESCRIBE(SlotsSaveData, "Fernhollow.Core.Slots.SlotsSaveData") {
    type.Field("Slots", &SlotsSaveData::Slots);
}

DESCRIBE(SlotsManager) {}

}  // namespace Fernhollow
