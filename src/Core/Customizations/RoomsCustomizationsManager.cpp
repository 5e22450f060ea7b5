/*
 * Manages the rooms' furnishings and passes on the rooms' own events. The constructor takes the
 * item catalogue from the settings and follows the rooms, so that listeners can hear of level
 * changes and unlocks in one place. The base class does the equipping and giving, while this class
 * supplies the open slot types, the save data and the catalogue of a room.
 */
#include "Core/Customizations/RoomsCustomizationsManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

RoomsCustomizationsManager::RoomsCustomizationsManager(SaveManager& saveManager, SlotsManager& slotsManager,
                                                       AssetsManager& assetsManager)
    : CustomizationsManager(saveManager, assetsManager.RequireModuleSettings<CustomizationsSettings>().RoomItems()),
      _settings(assetsManager.RequireModuleSettings<CustomizationsSettings>()),
      _slotsManager(slotsManager) {
    // Rooms may be there already, be loaded together later, or be added singly. All three ways end
    // in Follow, which skips the ones it knows.
    slotsManager.OnSlotsLoaded.Add(this, &RoomsCustomizationsManager::FollowAllRooms);
    slotsManager.SlotAdded.Add(this, &RoomsCustomizationsManager::Follow);
    FollowAllRooms();
}

bool RoomsCustomizationsManager::TryAutoEquipRoom(const std::string& roomID) {
    const Slot* room = _slotsManager.FindSlot(roomID);
    const auto* settings = _settings.FindRoom(roomID);
    // EquipBest comes last, so nothing is equipped unless both lookups succeed. When it reports no
    // change, the event is not raised either.
    if (!room || !settings || !EquipBest(roomID, settings->SlotTypesOpenAt(room->Level()))) return false;
    RoomAutoEquipped(roomID);
    return true;
}

void RoomsCustomizationsManager::Load() {
    LoadItems(_saveManager.Get<RoomsCustomizationsSaveData>());
}

std::vector<const IReferencedAsset*> RoomsCustomizationsManager::GetAssetToLoad(bool blocking) {
    if (!blocking) return {};
    std::vector<const IReferencedAsset*> templates;
    for (const auto& room : _slotsManager.VisibleSlots()) {
        const auto* settings = _settings.FindRoom(room->ID());
        // Rooms without settings or without a template are passed over, so the list may be shorter
        // than that of the visible rooms.
        if (settings && settings->ViewTemplateRef.IsSet()) templates.push_back(&settings->ViewTemplateRef);
    }
    return templates;
}

std::vector<IIDKeeper*> RoomsCustomizationsManager::CatalogueOf(const std::string& roomID) const {
    if (const auto* room = _settings.FindRoom(roomID)) return room->IDKeepers();
    Log::Error("room is null, roomID: " + roomID);
    return {};
}

void RoomsCustomizationsManager::GiveItem(const std::string& itemID, int amount) {
    if (!IsBlank(itemID)) return CustomizationsManager::GiveItem(itemID, amount);
    Log::Error("itemID is null");
}

void RoomsCustomizationsManager::AnnounceGift() {
    // Sorting comes before the event, so that listeners find the items in their new order.
    SortItems();
    ItemGiven();
}

void RoomsCustomizationsManager::FollowAllRooms() {
    for (const auto& room : _slotsManager.AllSlots()) Follow(*room);
}

void RoomsCustomizationsManager::Follow(Slot& room) {
    // Subscribing twice to one room would raise each forwarded event twice for a single change.
    if (!_followedRooms.Add(room.ID())) return;
    room.OnLevelChanged.Add(this, [this](Slot& changed) { RoomLevelUped(changed); });
    // OnUnlocked passes no room, so the handler captures the one it is attached to.
    room.OnUnlocked.Add(this, [this, &room] { RoomUnlocked(room); });
}

DESCRIBE(RoomsCustomizationsManager) {}

}  // namespace Fernhollow
