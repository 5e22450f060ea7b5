#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class BuyEnergyManager;
class FXCollectBonusManager;
class PriceButton;

/// Offers a refill to a player who has run out of energy.
class BuyEnergyWindow final : public UIWindow {
public:
    class WindowParams final : public BaseModel {
    public:
        /// A `NotEnoughEnergyCallReason`.
        MultiEnum CallReason;
    };

    void Construct(BuyEnergyManager& buyEnergyManager, FXCollectBonusManager& fxCollectBonusManager);

    void SetModel(IModel* model) override;
    void Show() override;
    void Hide(bool instant) override;

private:
    friend Description<BuyEnergyWindow>;

    void UpdateEnergyPriceLabel();
    void HandleBuyClick();

    Weak<PriceButton> _buyButton;
    /// Where the bought energy flies from.
    Weak<SceneObject> _energyTransform;

    Weak<BuyEnergyManager> _buyEnergyManager;
    Weak<FXCollectBonusManager> _fxCollectBonusManager;
    Ref<WindowParams> _windowParams;
};

}  // namespace Fernhollow
