/*
 * Turns a demand's points into one of its levels and finds the settings of that level. Points are
 * first divided by MaxPoints, since the levels' ranges are fractions. WhenLoaded refuses a demand
 * without levels, and the lookups count on that.
 */
#include "Core/Pets/Settings/DemandSettings.h"

#include <stdexcept>

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"
#include "RangeUtils/RangeExtensions.h"

namespace Fernhollow {

int DemandSettings::GetMaxDemandLevel() const {
    // The last index, not the count: three levels give 2.
    return CountOf(DemandLevels) - 1;
}

int DemandSettings::GetDemandLevel(float points) const {
    if (_ranges.empty()) {
        // Copied on the first lookup and kept, so a later change to the levels' ranges has no
        // effect on this object.
        for (const auto& level : DemandLevels) _ranges.push_back(level->PointsRange);
    }
    // With a MaxPoints of 50, 20 points are looked up as 0.4.
    return RangeExtensions::LevelByPointsExcludeMax(_ranges, points / MaxPoints);
}

DemandLevelSettings* DemandSettings::GetDemandLevelSettingsByLevel(int level) const {
    return HasIndex(DemandLevels, level) ? DemandLevels[level].Get() : nullptr;
}

DemandLevelSettings& DemandSettings::GetDemandLevelSettingsByPoints(float points) const {
    // Can return a reference because points outside the ranges still get the highest level.
    return *DemandLevels.at(GetDemandLevel(points));
}

void DemandSettings::WhenLoaded() {
    // Without levels the highest level would be -1, and no points could be given any settings.
    if (DemandLevels.empty()) throw std::runtime_error("The demand " + ID + " has no levels");
}

DESCRIBE(DemandLevelSettings) {
    using S = DemandLevelSettings;
    type.Field("PointsRange", &S::PointsRange)
        .Field("BonusPointsEdge", &S::BonusPointsEdge)
        .Field("BonusPoints", &S::BonusPoints)
        .Field("ProgressColor", &S::ProgressColor)
        .Field("ProgressBackColor", &S::ProgressBackColor)
        .Field("ProgressImage", &S::ProgressImage)
        .Field("StatusImage", &S::StatusImage)
        .Field("LevelDescreaseCoefficient", &S::LevelDescreaseCoefficient)
        .Field("LevelIncreaseCoefficient", &S::LevelIncreaseCoefficient);
}

DESCRIBE(DemandSettings) {
    using S = DemandSettings;
    type.Field("Type", &S::Type)
        .Field("Name", &S::Name)
        .Field("Icon", &S::Icon)
        .Field("IncreaseDemandRate", &S::IncreaseDemandRate)
        .Field("DescreaseDemandRate", &S::DescreaseDemandRate)
        .Field("StartingPointsInPercents", &S::StartingPointsInPercents)
        .Field("EvolutionStartPointsInPercents", &S::EvolutionStartPointsInPercents)
        .Field("MaxPoints", &S::MaxPoints)
        .Field("DemandLevels", &S::DemandLevels);
}

}  // namespace Fernhollow
