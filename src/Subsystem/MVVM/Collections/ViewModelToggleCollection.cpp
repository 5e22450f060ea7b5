/*
 * Puts the toggles found under the list's parent into one group after each refresh.
 */
#include "Subsystem/MVVM/Collections/ViewModelToggleCollection.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Toggle.h"

namespace Fernhollow {

void ViewModelToggleCollection::Refresh() {
    // Comes first so that newly taken cells are already under the parent when it is searched.
    ViewModelCollection::Refresh();
    // A window is bound before it is switched on.
    for (Toggle* toggle : ItemsParent().GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
        toggle->SetGroup(ToggleGroup);
        if (TurnOffToggles) toggle->SetIsOn(false);
    }
}

DESCRIBE(ViewModelToggleCollection) {
    type.Field("ToggleGroup", &ViewModelToggleCollection::ToggleGroup)
        .Field("TurnOffToggles", &ViewModelToggleCollection::TurnOffToggles);
}

}  // namespace Fernhollow
