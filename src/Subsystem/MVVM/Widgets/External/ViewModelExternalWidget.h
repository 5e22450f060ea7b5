#pragma once

#include "Subsystem/MVVM/IExternalMVVMWidget.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Hands the value, even none, to a plain component, which then looks after everything below the object.
class ViewModelExternalWidget final : public ViewModel {
public:
    Weak<IExternalMVVMWidget> widget;

    void Refresh() override;
    bool OwnsSubtree() const override { return true; }
};

}  // namespace Fernhollow
