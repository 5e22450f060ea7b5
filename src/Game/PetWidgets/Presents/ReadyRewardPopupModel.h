#pragma once

#include <functional>
#include <vector>

#include "Architecture/Patterns/BaseModel.h"
#include "Core/Pets/Interaction/IPetInteractionModel.h"
#include "Game/RewardHolder/Movables/Movable.h"

namespace Fernhollow {

/// What the popup for a ready gift borrows from the screen, and what it does. Only the movables are required.
class ReadyRewardPopupModel final : public BaseModel {
public:
    using Action = std::function<void()>;

    ReadyRewardPopupModel(std::vector<Weak<Movable>> movables, IPetInteractionModel* interactionModel,
                          Action clickAction, Action closeAction, bool showPetButton)
        : Movables(std::move(movables)),
          InteractionModel(interactionModel),
          ClickAction(std::move(clickAction)),
          CloseAction(std::move(closeAction)),
          ShowPetButton(showPetButton) {}

    const std::vector<Weak<Movable>> Movables;
    const Ref<IPetInteractionModel> InteractionModel;
    /// Takes the gift.
    const Action ClickAction;
    /// Runs once the movables are back.
    const Action CloseAction;
    const bool ShowPetButton;
};

}  // namespace Fernhollow
