/*
 * Turns a demand's points into a level and keeps the level's settings and looks beside it.
 * Loading, decay and resets all go through SetPoints, which looks the level up when needed, writes
 * the save and the progress, and raises OnPointChanged last. The level ranges are stored as
 * fractions of MaxPoints.
 */
#include "Core/Pets/Model/PetDemand.h"

#include <algorithm>

#include "Core/Pets/Model/PetSave.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

PetDemand::PetDemand(DemandSettings& settings, PetDemandSave& save) : _settings(settings), _save(save) {
    // With no level settings yet, this call is sure to look them up, and the range and rate
    // methods depend on them.
    SetPoints(save.Points);
}

void PetDemand::SetPoints(float points) {
    _points = std::max(0.0f, points < 0 ? StartPoints() : points);
    // A level includes its lower edge but not its upper one: with MaxPoints 100 and a range of
    // 0.25 to 0.5, 25 stays and 50 starts a lookup.
    if (!_levelSettings || _points < MinPointsRange() || _points >= MaxPointsRange()) FindLevel();
    _save->Points = _points;
    Progress = _points / _settings->MaxPoints;
    OnPointChanged();
}

void PetDemand::FindLevel() {
    // Must be read before the settings are replaced below. The first lookup has none, so loading
    // earns no bonus.
    const bool hasClimbed = _levelSettings && _points >= MaxPointsRange();
    SetLevel(_settings->GetDemandLevel(_points));
    // Called even if the level number is unchanged, because a first lookup that finds level 0
    // still needs its settings.
    UpdateLevelSettings();
    if (hasClimbed && _points < static_cast<float>(_levelSettings->BonusPointsEdge)) {
        _points += static_cast<float>(_levelSettings->BonusPoints);
    }
}

void PetDemand::SetStartPosition() {
    SetPoints(StartPoints());
}

void PetDemand::SetEvolutionStartPosition() {
    SetPoints(_settings->MaxPoints * _settings->EvolutionStartPointsInPercents);
}

void PetDemand::SetLevel(int level) {
    if (level == _level) return;
    _level = level;
    OnLevelChanged();
}

void PetDemand::UpdateLevelSettings() {
    _levelSettings = _settings->DemandLevels.at(_level);
    ProgressColor = _levelSettings->ProgressColor;
    ProgressBackColor = _levelSettings->ProgressBackColor;
    ProgressImage = _levelSettings->ProgressImage;
    StatusImage = _levelSettings->StatusImage;
}

float PetDemand::IncreaseDemandCoefficient() const {
    return _settings->IncreaseDemandRate * _levelSettings->LevelIncreaseCoefficient;
}

float PetDemand::DecreaseDemandCoeff(int level) const {
    const DemandLevelSettings* settings = _settings->GetDemandLevelSettingsByLevel(level);
    return settings ? _settings->DescreaseDemandRate * settings->LevelDescreaseCoefficient : 0;
}

float PetDemand::TimeToLevel(int level) const {
    if (level < 0 || level >= _level) return Never;
    // Adds the time left in the current level to the full width of each level in between. From
    // level 3 to 1, with 85 points, an edge at 75 and a rate of 2, the first part is 5 seconds; a
    // level 2 of 25 points at a rate of 1 adds 25, making 30.
    float seconds = (_points - MinPointsRange()) / DecreaseDemandPerSecond();
    for (int between = _level - 1; between > level; --between) {
        const float rate = DecreaseDemandCoeff(between);
        if (rate <= 0) return Never;
        const PointRange<float>& range = _settings->DemandLevels[between]->PointsRange;
        seconds += (range.MaxPoint - range.MinPoint) * _settings->MaxPoints / rate;
    }
    return seconds;
}

DESCRIBE(PetDemand) {
    type.Property("ID", &PetDemand::ID)
        .Property("Name", &PetDemand::Name)
        .Property("Icon", &PetDemand::Icon)
        .Property("Points", &PetDemand::Points)
        .Property("Level", &PetDemand::Level)
        .Property("Progress", &PetDemand::Progress);
}

}  // namespace Fernhollow
