#pragma once

#include "Subsystem/MVVM/Collections/ViewModelList.h"

namespace Fernhollow {

/// A list whose cells, each a `ViewModelValueDoubleContainer`, see both the list's own model and their item.
class ViewModelValueDoubleCollection final : public ViewModelList {
public:
    /// The parent of the cells; the view's own object when left out.
    Weak<SceneObject> rootContainer;

private:
    SceneObject& ItemsParent() const override { return OrOwn(rootContainer); }
    void BindItem(ViewModel& view, IModel* model) override;
};

}  // namespace Fernhollow
