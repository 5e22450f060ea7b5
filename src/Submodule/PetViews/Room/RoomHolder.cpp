/*
 * Shows the template of a room model and gives the finished instance that model, or empties the
 * place when the model is null.
 */
#include "Submodule/PetViews/Room/RoomHolder.h"

#include "Core/Customizations/Models/RoomCustomizationModel.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/PetViews/Room/RoomCustomizationView.h"

namespace Fernhollow {

void RoomHolder::SetModel(IRoomCustomizationModel* model) {
    _model = model;
    model ? Show(model->ViewModelTemplateRef()) : Clear();
}

void RoomHolder::Bind(SceneObject& instance) {
    // An instance without this component still appears, but gets no model.
    if (auto* view = instance.GetComponent<RoomCustomizationView>()) view->SetModel(_model);
}

DESCRIBE(RoomHolder) {}

}  // namespace Fernhollow
