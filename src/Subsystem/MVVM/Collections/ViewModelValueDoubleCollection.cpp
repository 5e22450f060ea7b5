/*
 * Gives cells the list's own model along with their item.
 */
#include "Subsystem/MVVM/Collections/ViewModelValueDoubleCollection.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/MVVM/Collections/ViewModelValueDoubleContainer.h"

namespace Fernhollow {

void ViewModelValueDoubleCollection::BindItem(ViewModel& view, IModel* model) {
    // A null item clears the list's model too, so a cell being given back lets go of both. The
    // cast throws `std::bad_cast` for a template of another class.
    dynamic_cast<ViewModelValueDoubleContainer&>(view).SetModelValue(model ? Model() : nullptr, model);
}

DESCRIBE(ViewModelValueDoubleCollection) {
    type.Field("rootContainer", &ViewModelValueDoubleCollection::rootContainer);
}

}  // namespace Fernhollow
