#pragma once

#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"

namespace Fernhollow {

/// The chain, and nothing more.
class MergeDefaultChainController final : public MergeChainControllerBase {
private:
    Models GetSecondContentItems() const override { return {}; }
};

}  // namespace Fernhollow
