#pragma once

#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"

namespace Fernhollow {

/// A generator's or a dropper's chain, and what it makes. The section hides for an item that makes nothing.
class MergeGeneratorChainController final : public MergeChainControllerBase {
private:
    Models GetSecondContentItems() const override;
    void SetupSecondContent(const Models& items) override;
    CellData CreateSecondContentCellData(EntityModel& item, int index, int count) override {
        return CreateMainCellData(item, index, count);
    }
};

}  // namespace Fernhollow
