#pragma once

#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"

namespace Fernhollow {

class MergeItemSpawnerBaseSettings;

/// A chest's chain, its number of uses, and what it may give with which chance. A bare model shows only the chain.
class MergeContainerChainController final : public MergeChainControllerBase {
private:
    friend Description<MergeContainerChainController>;

    void Cleanup() override;
    void SetupData() override;
    Models GetSecondContentItems() const override;
    CellData CreateSecondContentCellData(EntityModel& item, int index, int count) override;

    Weak<Label> _description;
    Weak<MergeItemSpawnerBaseSettings> _spawnerSettings;
    /// The summed weights by item ID; empty unless it picks at random.
    OrderedMap<std::string, float> _randomItems;
    float _randomFullWeight = 0;
};

}  // namespace Fernhollow
