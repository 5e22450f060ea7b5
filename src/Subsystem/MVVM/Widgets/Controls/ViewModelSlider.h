#pragma once

#include "Engine/Widgets/Controls/Slider.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Moves a slider to a `float`. It writes nothing back.
class ViewModelSlider final : public ViewModel {
public:
    Weak<Slider> slider;

    void Refresh() override;
};

}  // namespace Fernhollow
