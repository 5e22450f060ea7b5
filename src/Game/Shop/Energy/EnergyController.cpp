/*
 * Sells energy and the board item that holds it through two buttons, both served by
 * BuyEnergyManager. Clicks are connected once at the start, while price changes are followed only
 * as long as the component is enabled. A click notes the current exchange, tries to buy it, and
 * then either starts the bonus effect or reports the lack of currency. Both offers are redrawn
 * together.
 */
#include "Game/Shop/Energy/EnergyController.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Shop/Energy/BuyEnergyManager.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/Quests/Quest.h"
#include "General/ResourcesUI/Prices/PriceButton.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Submodule/FXMediator/FXMediator.h"

namespace Fernhollow {

void EnergyController::Construct(FXCollectBonusManager& fxCollectBonusManager, IQuestIconHolder& iconHolder,
                                 FXMediator& fxMediator, BuyEnergyManager& buyEnergyManager) {
    _fxCollectBonusManager = fxCollectBonusManager;
    _iconHolder = iconHolder;
    _fxMediator = fxMediator;
    _buyEnergyManager = buyEnergyManager;
}

void EnergyController::WhenStarted() {
    _energyButton->Button().OnClick.Add(this, &EnergyController::HandleEnergyClick);
    _capsuleButton->Button().OnClick.Add(this, &EnergyController::HandleCapsuleClick);
}

void EnergyController::WhenEnabled() {
    _buyEnergyManager->OnPriceUpdate.Add(this, &EnergyController::UpdatePriceLabels);
    // Prices may have moved while the component was disabled and not listening, for instance
    // through the daily reset.
    UpdatePriceLabels();
}

void EnergyController::WhenDisabled() {
    // The manager is held weakly and may already be gone when the component is disabled.
    if (_buyEnergyManager) _buyEnergyManager->OnPriceUpdate.RemoveAll(this);
}

void EnergyController::UpdatePriceLabels() {
    const Quest& capsule = _buyEnergyManager->MergeItemCurrentQuest();
    _energyButton->Set(*_buyEnergyManager->EnergyCurrentQuest().GetFirstRequire());
    _capsuleButton->Set(*capsule.GetFirstRequire());
    // The picture follows the first reward of the current step, so the steps of the ladder may
    // offer different items.
    _capsuleIcon->SetSprite(_iconHolder->GetIconByQuestElement(capsule.GetFirstReward()));
}

void EnergyController::HandleEnergyClick() {
    // Must be read before buying: a paid purchase at step 0 moves the ladder to step 1, and the
    // effect would then show the rewards of step 1.
    const Quest& exchange = _buyEnergyManager->EnergyCurrentQuest();
    if (!_buyEnergyManager->BuyEnergy()) return OnNotEnoughtCurrency();
    _fxCollectBonusManager->CreateFX(&exchange, _energyIcon);
    // Needed after a free purchase, for which the manager raises no price event.
    UpdatePriceLabels();
}

void EnergyController::HandleCapsuleClick() {
    const Quest& exchange = _buyEnergyManager->MergeItemCurrentQuest();
    if (!_buyEnergyManager->BuyMergeItem()) return OnNotEnoughtCurrency();
    // Unlike loose energy, the item is given an end point, which the effects mediator supplies.
    _fxCollectBonusManager->CreateFX(&exchange, &_capsuleIcon->GetObject(), _fxMediator->MergeItemEndTransform());
    UpdatePriceLabels();
}

DESCRIBE(EnergyController) {
    type.Field("_energyButton", &EnergyController::_energyButton)
        .Field("_capsuleButton", &EnergyController::_capsuleButton)
        .Field("_energyIcon", &EnergyController::_energyIcon)
        .Field("_capsuleIcon", &EnergyController::_capsuleIcon);
}

}  // namespace Fernhollow
