#pragma once

#include "Engine/Render/Graphic.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Gives a graphic one of two colours by a `bool`.
class ViewModelColorCondition final : public ViewModel {
public:
    Weak<Graphic> graphic;
    /// Content calls these "Enabled" and "Disabled".
    Color enabledColor;
    Color disabledColor;

    void Refresh() override;
};

}  // namespace Fernhollow
