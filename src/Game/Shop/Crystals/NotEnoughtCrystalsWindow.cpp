/*
 * Closes itself and opens the shop at its hard currency section when its button is clicked.
 */
#include "Game/Shop/Crystals/NotEnoughtCrystalsWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Shop/ShopWindow.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void NotEnoughtCrystalsWindow::WhenWoken() {
    // Added on waking, not on each showing, so showing the window again does not add a second
    // listener.
    _toStore->OnClick.Add(this, &NotEnoughtCrystalsWindow::GoToStore);
}

void NotEnoughtCrystalsWindow::GoToStore() {
    HandleClose();
    _uiManager->Show(PetsWindowType::ShopWindow, New<ShopWindow::Args>(ShopWindow::ShopSectionType::HardCurrency));
}

DESCRIBE(NotEnoughtCrystalsWindow) {
    type.Field("_toStore", &NotEnoughtCrystalsWindow::_toStore);
}

}  // namespace Fernhollow
