/*
 * Picks a view by the creator's key, loads it through the base class and binds the creator's model
 * to it. SetModel asks for a load only when the key changes, and Adopt later swaps the views and
 * binds the latest creator.
 */
#include "Subsystem/MVVM/Widgets/External/ViewModelCreatorWidget.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/MVVM/ViewModelContainer.h"

namespace Fernhollow {

void ViewModelCreatorWidget::SetModel(const Value& value) {
    auto* creator = value.As<IViewModelCreatorModel>();
    if (!creator) return;
    _creator = creator;
    const std::string key = creator->ViewModelTemplateRef().RuntimeKey();
    if (key != _cachedRef) {
        // No copy will arrive to replace the old view, so it is removed here.
        if (key.empty()) DestroyObject();
        Request(key);
    } else if (key == _shownRef) {
        // While the view is still loading, _shownRef differs from the key and Adopt does the
        // binding later.
        BindObject();
    }
}

void ViewModelCreatorWidget::Adopt(SceneObject& object) {
    InjectTree(*_container, object);
    // Must run before _cachedObject changes, since it finds the old view through that field.
    DestroyObject();
    _cachedObject = object;
    _shownRef = _cachedRef;
    if (ViewModelContainer* view = View()) view->Init();
    BindObject();
}

void ViewModelCreatorWidget::BindObject() {
    if (ViewModelContainer* view = View()) view->SetModel(_creator->Model());
}

void ViewModelCreatorWidget::DestroyObject() {
    // The view is disposed while its object still exists.
    if (ViewModelContainer* view = View()) view->Dispose();
    ReleaseObject();
}

ViewModelContainer* ViewModelCreatorWidget::View() const {
    return _cachedObject ? _cachedObject->GetComponent<ViewModelContainer>() : nullptr;
}

DESCRIBE(ViewModelCreatorWidget) {}

}  // namespace Fernhollow
