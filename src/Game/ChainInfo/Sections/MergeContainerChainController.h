#pragma once

#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"

namespace Fernhollow {

class MergeItemSpawnerBaseSettings;

/// A container's chain, its number of uses, and what its generator may give with which chance. Only a board item
/// has uses, so a bare model shows the chain alone. No window of the game holds this section: chests are told by the
/// generator's, which reads a dropper's list too.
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
