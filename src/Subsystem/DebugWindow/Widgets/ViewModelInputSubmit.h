#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/TextField.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Writes what is typed into the bound member, on Enter or at a button.
class ViewModelInputSubmit final : public ViewModel {
public:
    void Init() override;
    void OnSubmitClick() { OnSubmitText(Input->Text()); }
    /// A blank text is ignored; one that the member cannot take is logged.
    void OnSubmitText(const std::string& text);

    Weak<TextField> Input;
    Weak<Button> Submit;
};

}  // namespace Fernhollow
