/*
 * Turns a pet model into a template to show, and hands the model over once the template's instance
 * exists.
 */
#include "Submodule/PetViews/Pet/PetHolder.h"

#include "Core/Pets/IPetViewModel.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/PetViews/Pet/PetView.h"

namespace Fernhollow {

void PetHolder::SetModel(IPetViewModel* model) {
    // Must come before Show, because Bind reads the field and not the argument.
    _model = model;
    model ? Show(model->ViewModelTemplateRef()) : Clear();
}

void PetHolder::Bind(SceneObject& instance) {
    if (auto* view = instance.GetComponent<PetView>()) view->SetModel(_model);
}

DESCRIBE(PetHolder) {}

}  // namespace Fernhollow
