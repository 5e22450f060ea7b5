/*
 * Builds the village's buildings from settings and saved progress, and moves one a step on when
 * its price is paid. Load goes through the saved records first and then makes a new record for
 * each listed building still missing, so until it has run there is nothing to upgrade. A building
 * writes into the same record that Save hands over, so an upgrade only has to mark the manager
 * dirty. The requirements manager is given each building's current quest, and an upgrade replaces
 * the paid quest there with the next one.
 */
#include "Game/Buildings/BuildingsManager.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Quests/Requirements/RequirementsManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

BuildingsManager::BuildingsManager(SaveManager& saveManager, ExchangeManager& exchangeManager,
                                   RequirementsManager& requirementsManager, IPlayerLevelProvider& playerLevelProvider,
                                   AssetsManager& assetsManager)
    : _settings(assetsManager.RequireModuleSettings<BuildingsSettings>()),
      _saveManager(saveManager),
      _exchangeManager(exchangeManager),
      _requirementsManager(requirementsManager),
      _playerLevelProvider(playerLevelProvider) {}

bool BuildingsManager::HasReadyToUpgrade() const {
    return std::ranges::any_of(_buildings.Values(), [&](const auto& building) {
        // The flag is only read here, so it is as fresh as the tracking started in
        // TrackCurrentQuest keeps it.
        return IsOpenToUpgrade(*building) && building->CurrentQuest().CanBeComplete;
    });
}

bool BuildingsManager::TryUpgrade(const std::string& id) {
    Building* building = GetBuildingByID(id);
    if (!building || !IsOpenToUpgrade(*building)) return false;
    Quest& quest = building->CurrentQuest();
    // A quest without requirements is refused before the exchange, so such a step is not passed
    // for free. The exchange is the last condition, because after it succeeds the price is gone
    // and the upgrade has to follow.
    if (!quest.HasRequires() || !_exchangeManager.TryApplyExchange(quest, "BuildingUpgrade")) return false;

    // The paid quest leaves the tracking by the reference taken above; once Upgrade has run,
    // CurrentQuest() gives the next step instead.
    _requirementsManager.RemoveActiveQuest(quest);
    building->Upgrade();
    SetDirty(true);
    // A listener that fails must not leave the next step uncounted.
    OnBuildingUpgraded.RaiseGuarded(*building, quest);
    OnUpgradeStep.RaiseGuarded(building->ID(), building->Level());
    // After the final step this registers the building's empty quest.
    TrackCurrentQuest(*building);
    return true;
}

void BuildingsManager::Load() {
    _saveData = _saveManager.Get<BuildingsSaveData>();
    for (const auto& save : _saveData->Buildings) {
        // The first record with a given ID wins.
        if (!save || _buildings.Contains(save->ID)) continue;
        if (BuildingSettings* settings = _settings.GetSettingsByID(save->ID)) AddBuilding(*settings, *save);
    }
    for (const auto& settings : _settings.BuildingsSettingsList) {
        if (_buildings.Contains(settings->ID)) continue;
        BuildingSave& save = *_saveData->Buildings.emplace_back(New<BuildingSave>());
        save.ID = settings->ID;
        // The new record exists only in memory until the next save.
        SetDirty(true);
        AddBuilding(*settings, save);
    }
}

void BuildingsManager::Save() {
    _saveManager.Set(*_saveData);
}

bool BuildingsManager::IsOpenToUpgrade(const Building& building) const {
    return !building.IsMaxLevel() && _playerLevelProvider.Get() >= building.RequiredPlayerLevel();
}

void BuildingsManager::AddBuilding(BuildingSettings& settings, BuildingSave& save) {
    TrackCurrentQuest(*_buildings.Add(save.ID, New<Building>(settings, save)));
}

void BuildingsManager::TrackCurrentQuest(const Building& building) {
    _requirementsManager.AddActiveQuest(building.CurrentQuest());
    building.CurrentQuest().Init();
}

DESCRIBE(BuildingsSaveData, "BuildingsSaveData") {
    type.Field("Buildings", &BuildingsSaveData::Buildings);
}

DESCRIBE(BuildingsManager) {}

}  // namespace Fernhollow
