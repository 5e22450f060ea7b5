/*
 * Routes its bound value to the view registered for that value's class. `Init` turns the authored
 * entries into a lookup by class, which later calls rely on. When the model changes, the chosen
 * view is either updated in place or given a new model.
 */
#include "Subsystem/MVVM/Collections/ViewModelMultiContainer.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelMultiContainer::Init() {
    _dictViews.clear();
    for (const auto& [modelType, view] : _views) _dictViews.Add(modelType.type, view);
    for (const auto& view : _dictViews.Values()) view->Init();
}

void ViewModelMultiContainer::SetModel(IModel* model) {
    ViewModel::SetModel(model);
    if (ViewModel* view = ViewOfValue()) view->SetModel(ValueModel());
}

void ViewModelMultiContainer::UpdatedModel() {
    const IModel* before = ValueModel();
    Refresh();
    ViewModel* view = ViewOfValue();
    if (!view) return;
    // The same model needs just an update; a different one must be set, even if its class, and so
    // its view, is unchanged.
    if (ValueModel() == before) return view->UpdatedModel();
    view->SetModel(ValueModel());
}

void ViewModelMultiContainer::Dispose() {
    ViewModel::Dispose();
    for (const auto& view : _dictViews.Values()) {
        if (view) view->Dispose();
    }
}

ViewModel* ViewModelMultiContainer::ViewOfValue() const {
    // Null both for a value that is not a model and for a class without an entry, so callers must
    // check.
    return ValueModel() ? _dictViews.ValueOr(&ValueModel()->GetType()).Get() : nullptr;
}

DESCRIBE(ViewModelMultiContainer::TypedViews) {
    using Entry = ViewModelMultiContainer::TypedViews;
    type.Field("type", &Entry::type).Field("view", &Entry::view);
}

DESCRIBE(ViewModelMultiContainer) {
    type.Field("_views", &ViewModelMultiContainer::_views);
}

}  // namespace Fernhollow
