#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class BuyEvolutionButton;
class FXCollectBonusManager;
class IPetBuyPopupModel;
class RewardHolderView;
class UIManager;

/// The window about one pet, with the button that adopts or evolves it.
class PetBuyPopup final : public UIWindow {
public:
    void Construct(FXCollectBonusManager& fxCollectBonusManager, UIManager& windows);

    void SetModel(IModel* model) override;
    void HandleGoToPet();
    /// Only shows the rewards flying to their counters; it gives nothing.
    void HideAndGiveRewards();

private:
    friend Description<PetBuyPopup>;

    Weak<Label> _caption;
    Weak<RewardHolderView> _rewardViewController;
    Weak<BuyEvolutionButton> _buyEvolutionButton;
    Weak<Image> _portrait;
    Weak<Image> _defaultPortrait;
    Weak<Button> _goToPetButton;

    Weak<FXCollectBonusManager> _fxCollectBonusManager;
    Weak<UIManager> _windows;
    Ref<IPetBuyPopupModel> _popupModel;
};

}  // namespace Fernhollow
