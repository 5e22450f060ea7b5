#pragma once

#include <vector>

#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Keeps a container's search from going below its object.
class StopTreeViewModel final : public Component {};

/// Hands its own bound value down to the views below it as their model. The root of a window or list cell is one.
class ViewModelContainer : public ViewModel {
public:
    /// Breadth first, switched-off objects included.
    std::vector<Weak<IViewModel>> children;

    /// Finds and initialises the children.
    void Init() override;
    /// The children get none, and so hide, when the value is not a model.
    void SetModel(IModel* model) override;
    void UpdatedModel() override;
    void Dispose() override;
    bool OwnsSubtree() const override { return true; }

    /// These two leave the children alone.
    void SetBaseModel(IModel* model) { ViewModel::SetModel(model); }
    void UpdateBaseModel() { Refresh(); }

protected:
    void SetChildrenModel(IModel* model);
    void UpdateChildren();

private:
    /// False when the search must not go below the object.
    bool AdoptViewsOf(const SceneObject& object);
    std::vector<IViewModel*> LiveChildren() const;
};

}  // namespace Fernhollow
