/*
 * Remembers the last screen other than the shop and switches back to it on a click. Construct
 * notes the current screen first and then listens for changes.
 */
#include "Game/Shop/ShopCloseButton.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

void ShopCloseButton::Construct(IGameStateController& gameStateController) {
    _gameStateController = gameStateController;
    NoteScreen();
    // Removing before adding keeps a single handler on each event if Construct runs again.
    gameStateController.OnGameplayChanged.RemoveAll(this);
    gameStateController.OnGameplayChanged.Add(this, &ShopCloseButton::NoteScreen);
    button->OnClick.RemoveAll(this);
    button->OnClick.Add(this, &ShopCloseButton::Close);
}

void ShopCloseButton::NoteScreen() {
    const MultiEnum& screen = _gameStateController->CurrentGameplay();
    // Noting the shop itself would make the button lead back to it.
    if (screen.IsPresent() && screen != GameplayTypeExtended::SHOP) _cameFrom = screen;
}

void ShopCloseButton::Close() const {
    _gameStateController->SwitchGame(_cameFrom.IsPresent() ? _cameFrom : GameplayType::MERGE);
}

DESCRIBE(ShopCloseButton) {
    type.Field("button", &ShopCloseButton::button);
}

}  // namespace Fernhollow
