#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Lets a button be used while a `bool` is true.
class ViewModelButtonInteractable final : public ViewModel {
public:
    Weak<Button> button;
    bool inverse = false;

    void Refresh() override;
};

}  // namespace Fernhollow
