#pragma once

#include <optional>

#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"

namespace Fernhollow {

/// A chest's chain, its number of uses, and everything that it may give, with the chance of each drop when it picks
/// at random. It reads a generator's list or a dropper's alike. A bare model shows only the chain.
class MergeContainerChainController final : public MergeChainControllerBase {
private:
    friend Description<MergeContainerChainController>;

    /// What the board item hands out: its main list, and what is left of it once it is used up.
    struct Contents {
        int uses = 0;
        WeightedModels items;
        bool random = false;
        WeightedModels last;
    };

    void Cleanup() override;
    void SetupData() override;
    Models GetSecondContentItems() const override;
    void SetupSecondContent(const Models& items) override;
    CellData CreateSecondContentCellData(EntityModel& item, int index, int count) override;
    std::optional<Contents> ReadContents() const;

    Weak<Label> _description;
    /// The heading and list of what it gives, which a bare model leaves out. Optional.
    Weak<SceneObject> _contentsSection;
    std::optional<Contents> _contents;
    /// The summed weights by item ID; empty unless it picks at random.
    OrderedMap<std::string, float> _randomItems;
    float _randomFullWeight = 0;
};

}  // namespace Fernhollow
