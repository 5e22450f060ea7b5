/*
 * Rebuilds the dropdown's options from the model at each refresh, and copies the selected text
 * into the model both then and when the selection changes.
 */
#include "Subsystem/MVVM/Widgets/Controls/ViewModelDropdown.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelDropdown::Init() {
    OrOwn(dropdown).OnValueChanged.Add(this, &ViewModelDropdown::OnValueChanged);
}

void ViewModelDropdown::Refresh() {
    ViewModel::Refresh();
    model = GetValue().As<DropdownModel>();
    OrOwn(dropdown).ClearOptions();
    // The options are already cleared, so a value that is not a DropdownModel leaves an empty
    // list.
    if (!model) return;
    for (const std::string& option : model->valueList) dropdown->AddOption(option);
    // Brings the model's value in line with the selection at once, without waiting for the player
    // to change it.
    OnValueChanged(dropdown->GetValue());
}

void ViewModelDropdown::OnValueChanged(int index) {
    // An index outside the options, such as 0 in an empty list, keeps the old value.
    if (model && HasIndex(dropdown->Options(), index)) model->value = dropdown->Options()[index];
}

DESCRIBE(DropdownModel) {
    type.Field("value", &DropdownModel::value).Field("valueList", &DropdownModel::valueList);
}

DESCRIBE(ViewModelDropdown) {
    type.Field("dropdown", &ViewModelDropdown::dropdown);
}

}  // namespace Fernhollow
