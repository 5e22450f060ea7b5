#pragma once

#include "Core/Merge/Selection/MergeItemInfoModel.h"

namespace Fernhollow {

class MergeItemSpawnerBlockerBehaviour;

/// Explains that a closed generator has to wait for another to open.
class MergeItemSpawnerBlockerInfo final : public MergeItemInfoModel {
public:
    void Init(EntityInstance& item) override;
    bool Active() const override;
    std::string Description() const override;

private:
    Weak<MergeItemSpawnerBlockerBehaviour> _blocker;
};

}  // namespace Fernhollow
