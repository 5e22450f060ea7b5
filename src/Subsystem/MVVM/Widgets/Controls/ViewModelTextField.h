#pragma once

#include <string>

#include "Engine/Widgets/Controls/TextField.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Edits a member as text, as it is typed. Text that is not of the member's type leaves the model as it was.
class ViewModelTextField final : public ViewModel {
public:
    Weak<TextField> label;

    void Init() override;
    void Refresh() override;

private:
    void HandleTextChanged(const std::string& text);

    bool _ignoreChange = false;
};

}  // namespace Fernhollow
