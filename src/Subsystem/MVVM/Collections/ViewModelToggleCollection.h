#pragma once

#include "Engine/Widgets/Controls/ToggleGroup.h"
#include "Subsystem/MVVM/Collections/ViewModelCollection.h"

namespace Fernhollow {

/// A list whose cells' toggles all join one group.
class ViewModelToggleCollection final : public ViewModelCollection {
public:
    Weak<Engine::ToggleGroup> ToggleGroup;
    /// Switches every toggle off at each refresh.
    bool TurnOffToggles = false;

    void Refresh() override;
};

}  // namespace Fernhollow
