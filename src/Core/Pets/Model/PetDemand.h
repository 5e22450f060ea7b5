#pragma once

#include <limits>

#include "Core/Pets/Settings/DemandSettings.h"
#include "Engine/Object/Event.h"

namespace Fernhollow {

class PetDemandSave;

/// One need of one pet: points that decay and are fed, and the level that they fall in.
class PetDemand final : public virtual Object {
public:
    /// The time until something that will not happen.
    static constexpr float Never = std::numeric_limits<float>::max();

    PetDemand(DemandSettings& settings, PetDemandSave& save);

    /// Raised before the level's range, its looks and `Progress` have followed.
    Event<> OnLevelChanged;
    Event<> OnPointChanged;

    /// The points over `MaxPoints`; it can pass 1.
    float Progress = 0;
    Color ProgressColor;
    Color ProgressBackColor;
    Ref<Sprite> ProgressImage;
    Ref<Sprite> StatusImage;

    const DemandSettings& Settings() const { return *_settings; }
    const std::string& ID() const { return _settings->ID; }
    const std::string& Name() const { return _settings->Name; }
    const std::string& Type() const { return _settings->Type; }
    Sprite* Icon() const { return _settings->Icon; }

    float Points() const { return _points; }
    /// A negative value stands for the start value. Climbing into a level may add that level's bonus.
    void SetPoints(float points);
    void SetStartPosition();
    void SetEvolutionStartPosition();

    int Level() const { return _level; }
    /// Changes the number alone: the points, the range and the looks stay.
    void SetLevel(int level);
    int MaxLevel() const { return _settings->GetMaxDemandLevel(); }
    void UpdateLevelSettings();
    /// The edges of the current level, in points.
    float MinPointsRange() const { return _levelSettings->PointsRange.MinPoint * _settings->MaxPoints; }
    float MaxPointsRange() const { return _levelSettings->PointsRange.MaxPoint * _settings->MaxPoints; }

    float IncreaseDemandCoefficient() const;
    /// The points lost each second at a level.
    float DecreaseDemandCoeff(int level) const;
    float DecreaseDemandPerSecond() const { return _points > 0 ? DecreaseDemandCoeff(_level) : 0; }
    /// The seconds until it has decayed into a lower level.
    float TimeToLevel(int level) const;

private:
    float StartPoints() const { return _settings->MaxPoints * _settings->StartingPointsInPercents; }
    void FindLevel();

    Ref<DemandSettings> _settings;
    Ref<DemandLevelSettings> _levelSettings;
    Ref<PetDemandSave> _save;
    float _points = 0;
    int _level = 0;
};

}  // namespace Fernhollow
