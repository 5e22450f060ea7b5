/*
 * Creates the view when the first model arrives, hands later models to that same view, and
 * destroys it when the value holds no model.
 */
#include "Game/Pets/Pages/ViewCreatorWidget.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

void ViewCreatorWidget::SetModel(const Value& value) {
    auto* model = value.As<IModel>();
    if (!model) return RemoveView();

    if (!_view) {
        _view = Instantiate(*_template, _container);
        _view->Init();
    }
    _view->SetModel(model);
}

void ViewCreatorWidget::RemoveView() {
    if (!_view) return;
    _view->SetModel(nullptr);
    _view->GetObject().Destroy();
    // Forgetting the view lets the next model create a new one.
    _view = nullptr;
}

DESCRIBE(ViewCreatorWidget) {
    type.Field("_template", &ViewCreatorWidget::_template).Field("_container", &ViewCreatorWidget::_container);
}

}  // namespace Fernhollow
