#pragma once

#include "Engine/Widgets/Controls/Toggle.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Shows a `bool` on a toggle, and writes the player's choice back.
class ViewModelToggle final : public ViewModel {
public:
    Weak<Toggle> toggle;

    void Init() override;
    void Refresh() override;

private:
    void OnToggleChanged(bool on);

    bool _ignoreChange = false;
};

}  // namespace Fernhollow
