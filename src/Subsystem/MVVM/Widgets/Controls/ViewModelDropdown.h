#pragma once

#include <string>
#include <vector>

#include "Architecture/Patterns/BaseModel.h"
#include "Engine/Widgets/Controls/Dropdown.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// One choice among texts.
class DropdownModel : public BaseModel {
public:
    std::string value;
    std::vector<std::string> valueList;
};

/// Offers the texts of a `DropdownModel`. The selection decides the model's value, silently, and never the reverse.
class ViewModelDropdown final : public ViewModel {
public:
    Ref<DropdownModel> model;
    Weak<Dropdown> dropdown;

    void Init() override;
    void Refresh() override;

private:
    void OnValueChanged(int index);
};

}  // namespace Fernhollow
