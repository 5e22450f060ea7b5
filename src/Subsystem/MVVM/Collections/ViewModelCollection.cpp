/*
 * Adds to the pooled list a relay of its cells' `ObjectInstantiated` and a way to make extra cells
 * by hand.
 */
#include "Subsystem/MVVM/Collections/ViewModelCollection.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelCollection::Dispose() {
    ViewModelList::Dispose();
    for (const auto& view : Views()) {
        if (view) view->Dispose();
    }
}

void ViewModelCollection::CreateModel() {
    // No pool prepares this cell, so `Init` is called here. It never enters `Views()`, so neither
    // a refresh nor `Dispose` reaches it.
    ViewModel& view = itemTemplate->Instantiate(&ItemsParent());
    view.Init();
    InvokeObjectInstantiated(view.GetObject());
}

void ViewModelCollection::WhenItemTaken(ViewModel& view) {
    view.ObjectInstantiated.Add(this, &ViewModelCollection::InvokeObjectInstantiated);
}

DESCRIBE(ViewModelCollection) {
    type.Field("container", &ViewModelCollection::container);
}

}  // namespace Fernhollow
