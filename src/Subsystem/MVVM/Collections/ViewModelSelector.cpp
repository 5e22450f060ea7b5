/*
 * Picks one model out of a list by index and hands it to the children. The view's own binding
 * supplies the index and a second binding supplies the list, both from the same model, so the base
 * binding is refreshed before the selection is made.
 */
#include "Subsystem/MVVM/Collections/ViewModelSelector.h"

#include <algorithm>

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelSelector::SetModel(IModel* model) {
    SetBaseModel(model);
    Select();
    SetChildrenModel(_selectedValue);
}

void ViewModelSelector::UpdatedModel() {
    const IModel* before = _selectedValue;
    Refresh();
    Select();
    // Children are set again just when the selection differs; the update after it runs either way,
    // since the selected model's content may have changed.
    if (_selectedValue != before) SetChildrenModel(_selectedValue);
    UpdateChildren();
}

void ViewModelSelector::Select() {
    collectionBinding.SetTarget(Model(), GetObject());
    _selectedValue = Selection();
}

IModel* ViewModelSelector::Selection() const {
    const Value collection = collectionBinding.GetValue();
    if (GetValue().IsNone() || collection.IsNone()) return nullptr;
    if (selectedBaheviour == SelectorOverflowBehaviour::None) return _selectedValue;
    if (selectedBaheviour == SelectorOverflowBehaviour::Skip) return nullptr;

    const auto models = ModelsIn(collection);
    // With 3 models, index 7 becomes 2, the last. An empty list gives -1, which, like a negative
    // index, selects nothing.
    const int index = std::min(GetValue().To<int>(), CountOf(models) - 1);
    return index < 0 ? nullptr : models[index].Get();
}

DESCRIBE(SelectorOverflowBehaviour) {
    using enum SelectorOverflowBehaviour;
    type.Value("None", None).Value("Skip", Skip).Value("Clamp", Clamp);
}

DESCRIBE(ViewModelSelector) {
    type.Field("collectionBinding", &ViewModelSelector::collectionBinding)
        .Field("selectedBaheviour", &ViewModelSelector::selectedBaheviour);
}

}  // namespace Fernhollow
