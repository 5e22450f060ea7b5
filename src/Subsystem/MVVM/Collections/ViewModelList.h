#pragma once

#include <vector>

#include "Engine/Injection/DiContainer.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// The base of lists with one pooled cell for each model. Cells are reused by position, so a refresh with as many
/// models as before only rebinds them.
class ViewModelList : public ViewModel {
public:
    Ref<ViewModel> itemTemplate;

    void Construct(DiContainer& container) { _container = container; }

    void Init() override;
    void Refresh() override;

    /// The cells in use, in the order of their models.
    const std::vector<Weak<ViewModel>>& Views() const { return _views; }

protected:
    /// Where the cells go.
    virtual SceneObject& ItemsParent() const = 0;
    /// The model is null for a cell that is about to be given back.
    virtual void BindItem(ViewModel& view, IModel* model) = 0;
    virtual void WhenItemTaken(ViewModel&) {}

private:
    void TakeView();
    void FreeViewsFrom(size_t position);

    std::vector<Weak<ViewModel>> _views;
    Ref<IObjectsPool<ViewModel>> _pool;
    Weak<DiContainer> _container;
};

}  // namespace Fernhollow
