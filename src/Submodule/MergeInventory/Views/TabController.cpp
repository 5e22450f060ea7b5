/*
 * Switches a two-page view between items and tools according to two toggles. Each toggle reports
 * its changes here, and the one that turned on picks the page. ShowPage then sets the pictures and
 * contents of both tabs in one go, so the two pages are not shown together.
 */
#include "Submodule/MergeInventory/Views/TabController.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Toggle.h"

namespace Fernhollow {

void TabController::WhenWoken() {
    _itemsToggle->OnValueChanged.Add(this, [this](bool) { SwitchToItems(*_itemsToggle); });
    _toolsToggle->OnValueChanged.Add(this, [this](bool) { SwitchToTools(*_toolsToggle); });
    // No change has been reported yet, so the first page comes from the toggle's present state;
    // with neither toggle on, items are shown.
    ShowPage(!_toolsToggle->IsOn());
}

void TabController::SwitchToItems(const Toggle& toggle) {
    if (toggle.IsOn()) ShowPage(true);
}

void TabController::SwitchToTools(const Toggle& toggle) {
    if (toggle.IsOn()) ShowPage(false);
}

void TabController::ShowPage(bool items) {
    // True shows these three and hides the three below; false does the reverse.
    for (const auto& part : {_itemsOn, _itemsContent, _toolsOff}) part->SetActive(items);
    for (const auto& part : {_toolsOn, _toolsContent, _itemsOff}) part->SetActive(!items);
}

DESCRIBE(TabController) {
    using Self = TabController;
    type.Field("_itemsToggle", &Self::_itemsToggle)
        .Field("_itemsOn", &Self::_itemsOn)
        .Field("_itemsOff", &Self::_itemsOff)
        .Field("_itemsContent", &Self::_itemsContent)
        .Field("_toolsToggle", &Self::_toolsToggle)
        .Field("_toolsOn", &Self::_toolsOn)
        .Field("_toolsOff", &Self::_toolsOff)
        .Field("_toolsContent", &Self::_toolsContent);
}

}  // namespace Fernhollow
