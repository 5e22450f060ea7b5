#pragma once

#include "Subsystem/MVVM/ViewModelContainer.h"

namespace Fernhollow {

enum class SelectorOverflowBehaviour {
    /// Keeps the selection as it was.
    None = 0,
    /// Selects nothing, whatever the index.
    Skip = 10,
    /// Selects the model at the index, or the last one when the index is past the end.
    Clamp = 20,
};

/// A container that hands down one model of a list. Its own binding gives the index.
class ViewModelSelector final : public ViewModelContainer {
public:
    MemberBinding collectionBinding;
    SelectorOverflowBehaviour selectedBaheviour = SelectorOverflowBehaviour::None;

    IModel* SelectedValue() const { return _selectedValue; }

    void SetModel(IModel* model) override;
    void UpdatedModel() override;

private:
    void Select();
    IModel* Selection() const;

    Ref<IModel> _selectedValue;
};

}  // namespace Fernhollow
