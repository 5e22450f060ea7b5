/*
 * Splits a cell between two containers, each bound to a model of its own. After `SetModelValue`,
 * later changes reach each container through the model it follows.
 */
#include "Subsystem/MVVM/Collections/ViewModelValueDoubleContainer.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelValueDoubleContainer::SetModelValue(IModel* model, IModel* value) {
    // The qualified call bypasses this class's empty `SetModel`. The cell's object is therefore
    // shown or hidden by the list's model, not by the item.
    ViewModel::SetModel(model);
    if (ModelContainer) ModelContainer->SetModel(model);
    if (ValueContainer) ValueContainer->SetModel(value);
}

void ViewModelValueDoubleContainer::Init() {
    if (ModelContainer) ModelContainer->Init();
    if (ValueContainer) ValueContainer->Init();
}

void ViewModelValueDoubleContainer::Dispose() {
    ViewModel::Dispose();
    if (ModelContainer) ModelContainer->Dispose();
    if (ValueContainer) ValueContainer->Dispose();
}

DESCRIBE(ViewModelValueDoubleContainer) {
    type.Field("ModelContainer", &ViewModelValueDoubleContainer::ModelContainer)
        .Field("ValueContainer", &ViewModelValueDoubleContainer::ValueContainer);
}

}  // namespace Fernhollow
