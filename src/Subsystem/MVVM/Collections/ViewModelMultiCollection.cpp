/*
 * Shows models of mixed classes by drawing each cell from the pool registered for its model's
 * class. `Init` builds the pools that a refresh needs. A refresh then gives back the cells in use
 * and takes new ones in list order, so a list of two quests and one item takes two cells from one
 * pool and one from another.
 */
#include "Subsystem/MVVM/Collections/ViewModelMultiCollection.h"

#include <stdexcept>
#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Subsystem/MVVM/ViewModelPoolsManager.h"

namespace Fernhollow {

void ViewModelMultiCollection::Init() {
    _views.clear();
    _pools.clear();
    for (const auto& [modelType, itemTemplate] : itemTemplates) {
        _pools.Add(modelType.type, ViewModelPoolsManager::GetOrCreatePool(*itemTemplate));
    }
}

void ViewModelMultiCollection::Refresh() {
    ViewModel::Refresh();
    FreeViews();
    for (const auto& model : ModelsIn(GetValue())) AddView(*model);
}

IObjectsPool<ViewModel>& ViewModelMultiCollection::GetPool(const Type& type) const {
    // The match is on the exact class: a model whose base class has a template, but which has none
    // itself, throws.
    if (const auto* typePool = _pools.Find(&type)) return **typePool;
    throw std::invalid_argument("Undefined model type '" + type.FullName() + "'!");
}

void ViewModelMultiCollection::FreeViews() {
    for (const auto& [type, view] : std::exchange(_views, {})) {
        GetPool(*type).Free(*view);
        // This listener has to go, or a cell taken again would relay one event to this view twice.
        view->ObjectInstantiated.RemoveAll(this);
    }
}

void ViewModelMultiCollection::AddView(IModel& model) {
    ViewModel& view = *GetPool(model.GetType()).Lock();
    _views.emplace_back(&model.GetType(), view);
    view.GetObject().SetParent(&OrOwn(container), false);
    view.ObjectInstantiated.Add(this, &ViewModelMultiCollection::InvokeObjectInstantiated);
    // Bound last, so that an object the cell creates while binding is already relayed upwards.
    view.SetModel(&model);
}

DESCRIBE(ViewModelMultiCollection::TypedTemplate) {
    using Entry = ViewModelMultiCollection::TypedTemplate;
    type.Field("type", &Entry::type).Field("itemTemplate", &Entry::itemTemplate);
}

DESCRIBE(ViewModelMultiCollection) {
    type.Field("itemTemplates", &ViewModelMultiCollection::itemTemplates)
        .Field("container", &ViewModelMultiCollection::container);
}

}  // namespace Fernhollow
