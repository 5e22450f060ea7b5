#pragma once

#include <string>
#include <vector>

#include "Architecture/IDUtils/IIDKeeper.h"
#include "Engine/Object/Asset.h"
#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Color.h"
#include "RangeUtils/PointRange.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

/// One stretch of a demand's bar, such as starving or well fed.
class DemandLevelSettings final : public Asset {
public:
    /// In fractions of the demand's `MaxPoints`.
    PointRange<float> PointsRange;
    /// A demand that climbs into this level and lands below the edge gets the bonus on top.
    int BonusPointsEdge = 0;
    int BonusPoints = 0;
    Color ProgressColor;
    Color ProgressBackColor;
    Ref<Sprite> ProgressImage;
    Ref<Sprite> StatusImage;
    float LevelDescreaseCoefficient = 1;
    float LevelIncreaseCoefficient = 0;
};

/// A kind of need, such as hunger. The more points a pet has of it, the better off it is.
class DemandSettings final : public Asset, public IIDKeeper {
public:
    std::string Type;
    std::string Name;
    Ref<Sprite> Icon;
    float IncreaseDemandRate = 10;
    /// In points a second.
    float DescreaseDemandRate = 10;
    /// Both are fractions of `MaxPoints`.
    float StartingPointsInPercents = 0.03f;
    float EvolutionStartPointsInPercents = 0.4f;
    float MaxPoints = 50;
    /// In rising order.
    std::vector<Ref<DemandLevelSettings>> DemandLevels;

    int GetMaxDemandLevel() const;
    /// The highest level for points that lie in no level's range.
    int GetDemandLevel(float points) const;
    /// Null for a level that does not exist.
    DemandLevelSettings* GetDemandLevelSettingsByLevel(int level) const;
    DemandLevelSettings& GetDemandLevelSettingsByPoints(float points) const;

    void WhenLoaded() override;

private:
    mutable std::vector<PointRange<float>> _ranges;
};

}  // namespace Fernhollow
