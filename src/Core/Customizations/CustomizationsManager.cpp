/*
 * Keeps the player's customization items and what each wearer has equipped. The save holds plain
 * IDs, while _items holds an object for each owned copy that the catalogue knows, so giving and
 * claiming must change both. Equipment is stored by wearer and slot as an item ID, and is turned
 * back into an object through FirstCopy. LoadItems brings in the save that the other methods read
 * and change.
 */
#include "Core/Customizations/CustomizationsManager.h"

#include <algorithm>
#include <cctype>

#include "Architecture/Logger/Log.h"
#include "Engine/Object/Lists.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

namespace {

/// Dictionary order, the same on every machine.
bool ComesBefore(const Ref<CustomizationItem>& a, const Ref<CustomizationItem>& b) {
    // The unsigned char matters, because tolower is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a->ID, b->ID, {}, lower, lower);
}

}  // namespace

bool CustomizationsManager::IsBlank(const std::string& text) {
    // An empty text counts as blank too, since all_of holds for an empty range.
    return std::ranges::all_of(text, [](unsigned char letter) { return std::isspace(letter); });
}

int CustomizationsManager::ItemAmount(const std::string& itemID) const {
    // Counts in the save, so copies that the catalogue no longer knows are included.
    return static_cast<int>(std::ranges::count(_saveData->Items, itemID));
}

bool CustomizationsManager::CheckItem(const std::string& itemID) const {
    if (IsBlank(itemID)) {
        Log::Error("itemID is null");
        return false;
    }
    if (_catalogue.Contains(itemID)) return true;
    Log::Error("item is null, itemID: " + itemID);
    return false;
}

CustomizationItem* CustomizationsManager::GiveItem(const std::string& itemID) {
    if (!CheckItem(itemID)) return nullptr;
    _saveData->Items.push_back(itemID);
    SetDirty(true);
    CustomizationItem& copy = AddCopy(itemID);
    // Comes last, when the save and _items both hold the new copy.
    AnnounceGift();
    return &copy;
}

void CustomizationsManager::GiveItem(const std::string& itemID, int amount) {
    // Each copy is checked and announced on its own. An amount of 0 or less gives nothing.
    for (int i = 0; i < amount; ++i) GiveItem(itemID);
}

void CustomizationsManager::GiveItem(CustomizationItem& item) {
    // Unlike the overloads that take an ID, this one adds the very object it is given, and nothing
    // happens if a copy is already owned.
    if (ItemAmount(item.ID) > 0) return;
    _items.emplace_back(item);
    SortItems();
    _saveData->Items.push_back(item.ID);
    SetDirty(true);
}

bool CustomizationsManager::ClaimItem(const std::string& itemID, int amount) {
    // All or nothing: claiming 3 when 2 are owned returns false and takes none.
    if (ItemAmount(itemID) < amount) return false;
    for (int i = 0; i < amount; ++i) {
        RemoveFirst(_items, FirstCopy(itemID));
        RemoveFirst(_saveData->Items, itemID);
    }
    SetDirty(true);
    return true;
}

void CustomizationsManager::ClaimItem(CustomizationItem& item) {
    RemoveFirst(_items, &item);
    RemoveFirst(_saveData->Items, item.ID);
    UnequipItem(item);
    SetDirty(true);
}

void CustomizationsManager::EquipItem(const std::string& wearerID, const MultiEnum& slotID, CustomizationItem& item,
                                      bool sendEvent) {
    // Creates the wearer's entry on first use.
    auto& slots = _saveData->EquippedItems[wearerID];
    const std::string key = slotID.ToStoredText();
    // Has to be read before the slot is overwritten, as the event reports it. It is empty when
    // nothing was stored there.
    const auto oldItemID = slots.Contains(key) ? std::optional(slots.At(key)) : std::nullopt;
    slots[key] = item.ID;
    SetDirty(true);
    if (sendEvent) ItemEquipped(wearerID, slotID, item, oldItemID, false);
}

void CustomizationsManager::UnequipItem(const std::string& wearerID, const MultiEnum& slotID) {
    auto* slots = _saveData->EquippedItems.Find(wearerID);
    // A wearer with no entry causes neither a save nor an event.
    if (!slots) return;
    slots->Remove(slotID.ToStoredText());
    SetDirty(true);
    ItemUnequipped(wearerID, slotID);
}

void CustomizationsManager::UnequipItem(const CustomizationItem& item) {
    for (const auto& [wearerID, slots] : _saveData->EquippedItems) {
        for (const auto& [key, itemID] : slots) {
            if (itemID != item.ID) continue;
            // Returning at once is required: the call removes an entry from the map that these
            // loops are walking. A key that can't be parsed is passed over.
            if (const auto slotID = MultiEnum::TryParse(key)) return UnequipItem(wearerID, *slotID);
        }
    }
}

CustomizationItem* CustomizationsManager::GetEquippedItem(const std::string& wearerID, const MultiEnum& slotID) const {
    const auto* slots = _saveData->EquippedItems.Find(wearerID);
    const std::string* itemID = slots ? slots->Find(slotID.ToStoredText()) : nullptr;
    return itemID ? FirstCopy(*itemID) : nullptr;
}

ItemsBySlot CustomizationsManager::GetEquippedItems(const std::string& wearerID) const {
    ItemsBySlot equipped;
    for (const auto& [key, itemID] : _saveData->EquippedItems.ValueOr(wearerID)) {
        // The value is null when no copy of the saved ID is held in _items.
        if (const auto slotID = MultiEnum::TryParse(key)) equipped[*slotID] = FirstCopy(itemID);
    }
    return equipped;
}

std::vector<CustomizationsManager::EquippedItem> CustomizationsManager::GetAllEquippedItems() const {
    std::vector<EquippedItem> equipped;
    for (const std::string& wearerID : _saveData->EquippedItems.Keys()) {
        for (const auto& item : GetEquippedItems(wearerID).Values()) {
            // Dropping the null entries here lets GetEquippedItemsByType read the item's type
            // without a check.
            if (item) equipped.push_back({item, wearerID});
        }
    }
    return equipped;
}

std::vector<CustomizationsManager::EquippedItem> CustomizationsManager::GetEquippedItemsByType(
    const std::string& wearerID, const MultiEnum& itemType) const {
    auto equipped = GetAllEquippedItems();
    std::erase_if(equipped,
                  [&](const auto& entry) { return entry.WearerID != wearerID || entry.Item->ItemType != itemType; });
    return equipped;
}

CustomizationItems CustomizationsManager::GetItems(const std::string& wearerID) const {
    const auto fitting = CatalogueOf(wearerID);
    CustomizationItems items = _items;
    // Keeps the owned items whose ID is in the wearer's own catalogue.
    std::erase_if(
        items, [&](const auto& item) { return std::ranges::find(fitting, item->ID, &IIDKeeper::ID) == fitting.end(); });
    return items;
}

CustomizationItems CustomizationsManager::GetItemsByType(const std::string& wearerID, const MultiEnum& itemType) const {
    CustomizationItems items = GetItems(wearerID);
    std::erase_if(items, [&](const auto& item) { return item->ItemType != itemType; });
    return items;
}

CustomizationItems CustomizationsManager::GetUnequippedItemsByType(const std::string& wearerID,
                                                                   const MultiEnum& itemType) const {
    CustomizationItems items = GetItemsByType(wearerID, itemType);
    // Removes by object, not by ID: with two copies owned and one worn, the other stays in the
    // list.
    for (const auto& equipped : GetEquippedItemsByType(wearerID, itemType)) RemoveFirst(items, equipped.Item);
    return items;
}

void CustomizationsManager::Save() {
    _saveManager.Set(*_saveData);
}

void CustomizationsManager::LoadItems(CustomizationsSaveData& saveData) {
    _saveData = saveData;
    for (const std::string& itemID : saveData.Items) {
        // AddCopy looks the ID up with At, so unknown IDs must be kept away from it.
        if (_catalogue.Contains(itemID)) {
            AddCopy(itemID);
        } else {
            Log::Warning("The saved item {0} is not in the catalogue; it stays in the save", itemID);
        }
    }
    // Sorted once, after the loop, and before OnSaveLoaded runs.
    SortItems();
    OnSaveLoaded();
}

void CustomizationsManager::SortItems() {
    // A stable sort keeps the copies of one item in their order, and FirstCopy depends on that
    // order.
    std::ranges::stable_sort(_items, ComesBefore);
}

bool CustomizationsManager::EquipBest(const std::string& wearerID, const std::vector<MultiEnum>& slotTypes) {
    bool changed = false;
    for (const MultiEnum& slotType : slotTypes) {
        const CustomizationItems candidates = GetUnequippedItemsByType(wearerID, slotType);
        if (candidates.empty()) continue;
        // On a tie the first candidate wins, which is the earlier one in _items.
        CustomizationItem& best = **std::ranges::max_element(candidates, {}, &CustomizationItem::PrestigePoints);
        const CustomizationItem* current = GetEquippedItem(wearerID, slotType);
        // Only a strictly better item replaces the current one: with 5 points worn, another 5
        // changes nothing and a 7 is equipped.
        if (current && current->PrestigePoints >= best.PrestigePoints) continue;
        // No event is sent for these changes; the caller learns of them from the result.
        EquipItem(wearerID, slotType, best, false);
        changed = true;
    }
    return changed;
}

CustomizationItem& CustomizationsManager::AddCopy(const std::string& itemID) {
    // The ID must be in the catalogue. Neither the save nor the sort order is updated here, which
    // is left to the callers.
    const auto& entry = _catalogue.At(itemID);
    return *_items.emplace_back(New<CustomizationItem>(*entry.Settings, entry.Type));
}

CustomizationItem* CustomizationsManager::FirstCopy(const std::string& itemID) const {
    // Copies of an item share its ID, so the first one stands for whatever is equipped under it.
    const auto found = std::ranges::find(_items, itemID, &CustomizationItem::ID);
    return found == _items.end() ? nullptr : found->Get();
}

}  // namespace Fernhollow
