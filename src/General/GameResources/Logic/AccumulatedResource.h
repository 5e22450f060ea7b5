#pragma once

#include <limits>

#include "General/GameResources/Logic/GameResourceLogic.h"

namespace Fernhollow {

/// A resource that is simply earned and spent, up to a limit.
class AccumulatedResource : public GameResourceLogic {
public:
    struct Save final : ResourceSave {
        int amount = 0;

        int Balance() const override { return amount; }
    };

    int startCount = 10;
    int maxCount = std::numeric_limits<int>::max();

    /// From 0 to 1.
    virtual float fillProgress() const { return ShareOf(maxCount); }

    int FreeCapacity() const override { return maxCount - _amount; }
    Ref<ResourceSave> SaveTo() const override;
    void LoadFrom(const ResourceSave* save) override;

protected:
    float ShareOf(int whole) const;

private:
    void CheckAmountLimit();
};

}  // namespace Fernhollow
