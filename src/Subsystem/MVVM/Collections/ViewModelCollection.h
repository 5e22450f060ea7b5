#pragma once

#include "Subsystem/MVVM/Collections/ViewModelList.h"

namespace Fernhollow {

/// Shows a list of models, each in a copy of one template.
class ViewModelCollection : public ViewModelList {
public:
    /// The parent of the cells; the view's own object when left out.
    Weak<SceneObject> container;

    /// The cells are disposed too, but stay where they are.
    void Dispose() override;
    /// Adds a cell that is not pooled and has no model.
    void CreateModel();

protected:
    SceneObject& ItemsParent() const override { return OrOwn(container); }

private:
    void BindItem(ViewModel& view, IModel* model) override { view.SetModel(model); }
    void WhenItemTaken(ViewModel& view) override;
};

}  // namespace Fernhollow
