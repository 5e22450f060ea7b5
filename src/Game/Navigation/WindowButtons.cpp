/*
 * Lets a button show a window, hide one or switch to the shop. The base class finds the button and
 * subscribes on waking, and each subclass supplies only the action for the click. The services
 * arrive through `Construct`, which must run before the first click.
 */
#include "Game/Navigation/WindowButtons.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Shop/ShopView.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void NavigationButton::WhenWoken() {
    if (!button) button = GetObject().GetComponent<Button>();
    // `HandleClick` is virtual, so this one subscription reaches the subclass's action.
    button->OnClick.Add(this, &NavigationButton::HandleClick);
}

void OpenWindowBtn::Construct(UIManager& uiManager) {
    _uiManager = uiManager;
}

void OpenWindowBtn::HandleClick() {
    _uiManager->Show(windowType, parameters);
}

void CloseWindowBtn::Construct(UIManager& uiManager) {
    _uiManager = uiManager;
}

void CloseWindowBtn::HandleClick() {
    _uiManager->Hide(windowType);
}

void OpenBankBtn::Construct(IGameStateController& gameStateController) {
    _gameStateController = gameStateController;
}

void OpenBankBtn::HandleClick() {
    _gameStateController->SwitchGame(GameplayTypeExtended::SHOP, true, nullptr, ShopView::Args{_bankGroupType});
}

DESCRIBE(NavigationButton) {
    // Data that names this field `_button` is still read into it.
    type.Field("button", &NavigationButton::button).Formerly("_button");
}

DESCRIBE(OpenWindowBtn) {
    type.Field("windowType", &OpenWindowBtn::windowType).Field("parameters", &OpenWindowBtn::parameters);
}

DESCRIBE(CloseWindowBtn) {
    type.Field("windowType", &CloseWindowBtn::windowType);
}

DESCRIBE(OpenBankBtn) {
    type.Field("_bankGroupType", &OpenBankBtn::_bankGroupType);
}

}  // namespace Fernhollow
