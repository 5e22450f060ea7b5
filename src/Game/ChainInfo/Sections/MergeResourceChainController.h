#pragma once

#include "Game/ChainInfo/Sections/MergeChainControllerBase.h"

namespace Fernhollow {

class IGameResourceIconHolder;

/// A collectable's chain, and what collecting it gives.
class MergeResourceChainController final : public MergeChainControllerBase {
private:
    friend Description<MergeResourceChainController>;

    void SetupData() override;
    Models GetSecondContentItems() const override { return {}; }

    Weak<IGameResourceIconHolder> _iconHolder;
    Weak<Label> _description;
    Weak<Image> _icon;
};

}  // namespace Fernhollow
