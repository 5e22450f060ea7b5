#pragma once

#include "Subsystem/MVVM/ViewModelContainer.h"

namespace Fernhollow {

/// Offers to sell the bound item or, when it is worth next to nothing, to delete it.
class SellDeleteButtonsSwitcher final : public ViewModelContainer {
public:
    /// The children are given the model itself, not the item, so that they can bind to its commands.
    void SetModel(IModel* model) override;
    void UpdatedModel() override;

    Weak<SceneObject> sellButton;
    Weak<SceneObject> deleteButton;
    /// The lowest price that counts as a sale.
    int minimumAmount = 0;

private:
    void CheckAmount();
};

}  // namespace Fernhollow
