#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class Image;
}  // namespace Engine

class BuyEnergyManager;
class FXCollectBonusManager;
class FXMediator;
class IQuestIconHolder;
class PriceButton;

/// The market's energy: a refill, and a board item that holds some.
class EnergyController final : public Component {
public:
    void Construct(FXCollectBonusManager& fxCollectBonusManager, IQuestIconHolder& iconHolder, FXMediator& fxMediator,
                   BuyEnergyManager& buyEnergyManager);

    Event<> OnNotEnoughtCurrency;

private:
    friend Description<EnergyController>;

    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void UpdatePriceLabels();
    void HandleEnergyClick();
    void HandleCapsuleClick();

    Weak<PriceButton> _energyButton;
    Weak<PriceButton> _capsuleButton;
    /// The goods fly from their icons.
    Weak<SceneObject> _energyIcon;
    Weak<Image> _capsuleIcon;

    Weak<FXCollectBonusManager> _fxCollectBonusManager;
    Weak<IQuestIconHolder> _iconHolder;
    Weak<FXMediator> _fxMediator;
    Weak<BuyEnergyManager> _buyEnergyManager;
};

}  // namespace Fernhollow
