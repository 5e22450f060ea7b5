#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Game/Buildings/Building.h"
#include "Submodule/Brook.Quests/Generator/Triggers/OnBuildingLevelChanged.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class ExchangeManager;
class IPlayerLevelProvider;
class RequirementsManager;
class SaveManager;

class BuildingsSaveData final : public SaveObject {
public:
    std::vector<Ref<BuildingSave>> Buildings;
};

/// Owns the village's buildings: saves their progress, keeps their next steps counted, and takes the price of each.
class BuildingsManager final : public ISaveEntity, public ILoader, public IBuildingUpgrades {
public:
    BuildingsManager(SaveManager& saveManager, ExchangeManager& exchangeManager,
                     RequirementsManager& requirementsManager, IPlayerLevelProvider& playerLevelProvider,
                     AssetsManager& assetsManager);

    /// Gives the quest just paid. The building has moved on, but its next quest is not counted yet.
    Event<Building&, Quest&> OnBuildingUpgraded;

    Building* GetBuildingByID(const std::string& buildingID) const { return _buildings.ValueOr(buildingID); }
    bool HasReadyToUpgrade() const;
    /// Pays the building's next step. False, with nothing changed, when it cannot be paid or asks for nothing.
    bool TryUpgrade(const std::string& id);

    /// Entries of unknown buildings, and repeated ones, stay in the record unused.
    void Load() override;
    void Save() override;

private:
    bool IsOpenToUpgrade(const Building& building) const;
    void AddBuilding(BuildingSettings& settings, BuildingSave& save);
    void TrackCurrentQuest(const Building& building);

    Ref<BuildingsSaveData> _saveData;
    BuildingsSettings& _settings;
    SaveManager& _saveManager;
    ExchangeManager& _exchangeManager;
    RequirementsManager& _requirementsManager;
    IPlayerLevelProvider& _playerLevelProvider;
    OrderedMap<std::string, Ref<Building>> _buildings;
};

}  // namespace Fernhollow
