#pragma once

#include <optional>

#include "Architecture/Patterns/BaseModel.h"
#include "Engine/Render/Sprite.h"
#include "Game/Pets/HUD/BuyEvolutionButtonModel.h"
#include "Game/RewardHolder/RewardHolderModel.h"

namespace Fernhollow {

/// What the window about one pet shows. Any part may be missing.
class IPetBuyPopupModel : public virtual IModel {
public:
    std::optional<std::string> Caption;
    Ref<IRewardHolderModel> RewardHolderModel;
    Ref<IBuyEvolutionButtonModel> ButtonModel;
    Ref<Sprite> Portrait;
    std::function<void()> GoToPetAction;
    bool ShowGoToPetButton = false;
};

class PetBuyPopupModel final : public BaseModel, public IPetBuyPopupModel {};

}  // namespace Fernhollow
