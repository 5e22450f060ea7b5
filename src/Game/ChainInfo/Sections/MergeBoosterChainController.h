#pragma once

#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"

namespace Fernhollow {

/// A booster on its own, or the chain of a part that is still to become one.
class MergeBoosterChainController final : public MergeChainControllerBase {
private:
    Models GetMainContentItems() const override;
    Models GetSecondContentItems() const override { return {}; }
};

}  // namespace Fernhollow
