#pragma once

#include <limits>
#include <vector>

#include "General/GameResources/Logic/GameResourceLogic.h"

namespace Fernhollow {

/// How the steps between levels are written: one by one, or as a progression that is yet to be worked out.
enum class ExperienceResourceType { Simple = 0, Arifmetic = 1, Geometric = 2 };

/// The resource that turns into player levels. Its balance is what has been earned towards the next one.
class ExperienceResource final : public GameResourceLogic {
public:
    struct Save final : ResourceSave {
        int experience = 0;
        int level = 1;

        int Balance() const override { return experience; }
    };

    ExperienceResourceType progressionType = ExperienceResourceType::Simple;
    /// What it costs to leave each level. Levels start at 1, so the first entry is unused and the highest level is the
    /// number of entries.
    std::vector<int> progressionSteps;
    float start = 0;
    float step = 0;
    int level = 1;

    /// Raised once for each level gained.
    Event<> OnLevelUp;

    bool IsReachedMaxLevel() const { return level >= static_cast<int>(progressionSteps.size()); }
    /// The share of the next step that has been earned; 1 at the highest level.
    float levelProgress() const;
    bool CanLevelUp() const;
    void LevelUp();

    /// Works out this many steps from `start` and `step`. Steps that were written one by one are left alone.
    void ConvertToSimpleProgression(int steps);

    int FreeCapacity() const override { return std::numeric_limits<int>::max(); }
    Ref<ResourceSave> SaveTo() const override;
    /// Raises nothing and gains no level.
    void LoadFrom(const ResourceSave* save) override;
    void InvokeResourceChanged() override;

private:
    int LevelInRange(int savedLevel) const;
};

}  // namespace Fernhollow
