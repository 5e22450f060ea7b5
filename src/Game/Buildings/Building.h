#pragma once

#include "Engine/Object/Lists.h"
#include "Game/Buildings/BuildingsSettings.h"

namespace Fernhollow {

class MergeItemQuestElement;

class BuildingSave final : public virtual Object {
public:
    std::string ID;
    int Level = 0;
    /// The next step to pay within the level.
    int UpgradeIdx = 0;
};

/// One building of the village, and how far it has been rebuilt.
class Building final : public virtual Object {
public:
    /// A saved level or step that the settings do not have becomes the nearest one that they do.
    Building(BuildingSettings& settings, BuildingSave& save);

    const std::string& ID() const { return _settings->ID; }
    const std::string& DialogID() const { return _settings->DialogID.ID; }
    const std::string& Name() const { return _settings->Name; }
    int RequiredPlayerLevel() const { return _settings->RequiredPlayerLevel; }
    int Level() const { return _save->Level; }
    int UpgradeIdx() const { return _save->UpgradeIdx; }
    /// The number of levels, and so one more than the highest.
    int MaxLevel() const { return CountOf(_settings->LevelsSettings); }
    bool IsMaxLevel() const { return Level() >= MaxLevel() - 1; }
    const BuildingLevelSettings& LevelSettings() const { return _settings->LevelsSettings.at(Level()); }
    int UpgradeCount() const { return CountOf(LevelSettings().Upgrade); }
    /// "Bakery(2/3)"
    std::string NameWithLevel() const;

    /// An empty quest once the building is finished.
    Quest& CurrentQuest() const;
    /// The first board item among the rewards still to come on this level, or null.
    MergeItemQuestElement* CurrentMergeItemReward() const;

    /// One step further. For `BuildingsManager`, which takes the price.
    void Upgrade();

private:
    Ref<BuildingSettings> _settings;
    Ref<BuildingSave> _save;
    Ref<Quest> _nullQuest = New<Quest>();
};

}  // namespace Fernhollow
