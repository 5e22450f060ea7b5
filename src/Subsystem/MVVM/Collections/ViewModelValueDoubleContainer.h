#pragma once

#include "Subsystem/MVVM/ViewModelContainer.h"

namespace Fernhollow {

/// A cell with two containers, either of which may be left out: one for the list's own model and one for the item.
class ViewModelValueDoubleContainer final : public ViewModel {
public:
    Weak<ViewModelContainer> ModelContainer;
    Weak<ViewModelContainer> ValueContainer;

    void SetModelValue(IModel* model, IModel* value);

    void Init() override;
    /// Does nothing: the cell is only bound through `SetModelValue`.
    void SetModel(IModel*) override {}
    void Dispose() override;
};

}  // namespace Fernhollow
