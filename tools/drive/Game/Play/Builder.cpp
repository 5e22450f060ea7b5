/*
 * Makes the player's moves away from the board and decides when to go there and back. Whether a
 * building is ready to upgrade steers both ways: TryLeaveBoard needs one, and TryWork heads back
 * when there is none. Presses go through the shared Hand, and each attempt ends at the first press
 * that works.
 */
#include "tools/drive/Game/Play/Builder.h"

#include "Engine/Scene/Scenes.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Map/Buildings/BuildingController.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Quest.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "tools/drive/Game/GameServices.h"
#include "tools/drive/Game/Play/Hand.h"

namespace Fernhollow::Drive {

// Buildings above the player's level are left out, as their price does not matter yet. A step that
// asks for 50 with 30 available makes this true; with exactly 50 it does not.
bool Builder::Lacks(GameResourceType resource) {
    const auto isShort = [&](const Ref<QuestElement>& price) {
        const auto* amount = price->As<ResourceQuestElement>();
        return amount && amount->type == resource && amount->AvailableAmount() < amount->amount;
    };
    const auto& village = Service<AssetsManager>().RequireModuleSettings<BuildingsSettings>();
    return std::ranges::any_of(village.BuildingsSettingsList, [&](const auto& settings) {
        const Building& building = *Service<BuildingsManager>().GetBuildingByID(settings->ID);
        return building.RequiredPlayerLevel() <= Service<IPlayerLevelProvider>().Get() &&
               std::ranges::any_of(building.CurrentQuest().requirements, isShort);
    });
}

// The press comes last, so nothing is touched unless a building is ready and the map is open to
// the player.
bool Builder::TryLeaveBoard() {
    return Service<BuildingsManager>().HasReadyToUpgrade() &&
           Service<MechanicsStatusesManager>().GetMechanicStatus("MapWindow") == EMechanicStatus::Opened &&
           _hand.TryPress("MapButton");
}

bool Builder::TryWork() {
    // The button of a building window that is already open goes before opening a building, or the
    // upgrade would not be finished first.
    if (Service<BuildingsManager>().HasReadyToUpgrade()) {
        if (_hand.TryPress("BuildingWindow/Body/Action") || TryOpenReadyBuilding()) return true;
    }
    // This also serves for a building that is out of sight, since the map opens on the one that is ready.
    return _hand.TryPress("MergeButton") || _hand.TryPress("Stall/Close") || _hand.TryPress("HUD/Back");
}

// The search has a side effect: it stops at the first ready building that takes the press, and
// passes over those that cannot be pressed.
bool Builder::TryOpenReadyBuilding() {
    return std::ranges::any_of(Scenes::Current().FindComponents<BuildingController>(), [this](const auto* building) {
        return building->IsReadyToUpgrade() && _hand.TryPress(building->GetObject());
    });
}

}  // namespace Fernhollow::Drive
