#include "Subsystem/MVVM/Widgets/Controls/ViewModelAction.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void ViewModelAction::SetModel(IModel* model) {
    binding.SetTarget(model);
    // A pooled cell was disposed when it was given back, and is not initialised again.
    if (model) Listen();
}

void ViewModelAction::Dispose() {
    if (button) button->OnClick.Remove(this, &ViewModelAction::HandleClick);
    IViewModel::Dispose();
}

void ViewModelAction::Listen() {
    if (!button) button = GetObject().GetComponent<Button>();
    button->OnClick.Remove(this, &ViewModelAction::HandleClick);
    button->OnClick.Add(this, &ViewModelAction::HandleClick);
}

void ViewModelAction::HandleClick() {
    if (binding.Target()) binding.Invoke();
}

DESCRIBE(ViewModelAction) {
    type.Field("binding", &ViewModelAction::binding).Field("button", &ViewModelAction::button);
}

}  // namespace Fernhollow
