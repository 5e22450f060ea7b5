/*
 * Shows the price of the next energy purchase and makes that purchase on a click. While shown, it
 * follows the manager's price event and its own button. A click closes the window, then either
 * starts the bonus effect or, if the price cannot be paid, opens the list of bank groups.
 */
#include "Game/Shop/Energy/BuyEnergyWindow.h"

#include "Core/Bank/BankTypes.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Shop/Energy/BuyEnergyManager.h"
#include "General/Quests/Quest.h"
#include "General/ResourcesUI/Prices/PriceButton.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void BuyEnergyWindow::Construct(BuyEnergyManager& buyEnergyManager, FXCollectBonusManager& fxCollectBonusManager) {
    _buyEnergyManager = buyEnergyManager;
    _fxCollectBonusManager = fxCollectBonusManager;
}

void BuyEnergyWindow::SetModel(IModel* model) {
    UIWindow::SetModel(model);
    // May be null; the click then passes an empty reason, which the manager turns into None.
    _windowParams = Cast<WindowParams>(model);
}

void BuyEnergyWindow::Show() {
    UIWindow::Show();
    _buyEnergyManager->OnPriceUpdate.Add(this, &BuyEnergyWindow::UpdateEnergyPriceLabel);
    _buyButton->Button().OnClick.Add(this, &BuyEnergyWindow::HandleBuyClick);
    // The event tells only of later changes, so the first price is read here.
    UpdateEnergyPriceLabel();
}

void BuyEnergyWindow::Hide(bool instant) {
    _buyEnergyManager->OnPriceUpdate.RemoveAll(this);
    _buyButton->Button().OnClick.RemoveAll(this);
    UIWindow::Hide(instant);
}

void BuyEnergyWindow::UpdateEnergyPriceLabel() {
    _buyButton->Set(*_buyEnergyManager->EnergyCurrentQuest().GetFirstRequire());
}

void BuyEnergyWindow::HandleBuyClick() {
    // Read before buying. The purchase may spend the last ticket or move the step, and the manager
    // would then name the next exchange, not the one whose rewards should fly.
    const Quest& exchange = _buyEnergyManager->EnergyCurrentQuest();
    const bool isBought = _buyEnergyManager->BuyEnergy(_windowParams ? _windowParams->CallReason : MultiEnum());
    HandleClose();
    if (!isBought) return _uiManager->Show(BankWindowType::BankGroupsList, nullptr);
    _fxCollectBonusManager->CreateFX(&exchange, _energyTransform);
    UpdateEnergyPriceLabel();
}

DESCRIBE(BuyEnergyWindow::WindowParams) {
    type.Field("CallReason", &BuyEnergyWindow::WindowParams::CallReason);
}

DESCRIBE(BuyEnergyWindow) {
    type.Field("_buyButton", &BuyEnergyWindow::_buyButton)
        .Field("_energyTransform", &BuyEnergyWindow::_energyTransform);
}

}  // namespace Fernhollow
