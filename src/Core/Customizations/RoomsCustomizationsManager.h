#pragma once

#include "Core/Customizations/CustomizationsManager.h"
#include "Subsystem/AssetsManager/IAssetPreloader.h"

namespace Fernhollow {

class AssetsManager;
class CustomizationsSettings;
class Slot;
class SlotsManager;

/// The furnishings that the player owns, and which of them each room shows.
class RoomsCustomizationsManager final : public CustomizationsManager, public IAssetPreloader {
public:
    RoomsCustomizationsManager(SaveManager& saveManager, SlotsManager& slotsManager, AssetsManager& assetsManager);

    /// Raised once, in place of an `ItemEquipped` for each slot.
    AutoEquipDelegate RoomAutoEquipped;
    /// The room's slots may have opened.
    Event<Slot&> RoomLevelUped;
    Event<Slot&> RoomUnlocked;

    /// Fills the room's open slots with the best that the player has. False when that changes nothing.
    bool TryAutoEquipRoom(const std::string& roomID);

    using CustomizationsManager::GiveItem;
    /// A blank ID is reported once for all the copies; an unknown one for each.
    void GiveItem(const std::string& itemID, int amount) override;

    void Load() override;
    /// The visible rooms are needed at once.
    std::vector<const IReferencedAsset*> GetAssetToLoad(bool blocking) override;

private:
    std::vector<IIDKeeper*> CatalogueOf(const std::string& roomID) const override;
    void AnnounceGift() override;
    void FollowAllRooms();
    void Follow(Slot& room);

    CustomizationsSettings& _settings;
    SlotsManager& _slotsManager;
    OrderedSet<std::string> _followedRooms;
};

}  // namespace Fernhollow
