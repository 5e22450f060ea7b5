/*
 * Keeps pooled cells matched to a list of models by position. `Init` must run before the first
 * refresh because it fetches the pool; a refresh then takes missing cells, binds them in order and
 * gives back the surplus.
 */
#include "Subsystem/MVVM/Collections/ViewModelList.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/MVVM/ViewModelPoolsManager.h"

namespace Fernhollow {

void ViewModelList::Init() {
    _views.clear();
    _pool = ViewModelPoolsManager::GetOrCreatePool(*itemTemplate);
}

void ViewModelList::Refresh() {
    ViewModel::Refresh();
    const auto models = ModelsIn(GetValue());
    for (size_t position = 0; position < models.size(); ++position) {
        while (position >= _views.size()) TakeView();
        BindItem(*_views[position], models[position]);
    }
    FreeViewsFrom(models.size());
}

void ViewModelList::TakeView() {
    ViewModel& view = *_pool->Lock();
    if (_container) InjectTree(*_container, view.GetObject());
    view.GetObject().SetParent(&ItemsParent(), false);
    WhenItemTaken(view);
    _views.emplace_back(view);
}

void ViewModelList::FreeViewsFrom(size_t position) {
    if (position >= _views.size()) return;
    const std::vector<Weak<ViewModel>> surplus(_views.begin() + static_cast<ptrdiff_t>(position), _views.end());
    _views.resize(position);
    for (const auto& view : surplus) {
        // Null is bound first because `Dispose` alone stops following a model but still holds it.
        BindItem(*view, nullptr);
        view->Dispose();
        _pool->Free(*view);
    }
}

DESCRIBE(ViewModelList) {
    type.Field("itemTemplate", &ViewModelList::itemTemplate);
}

}  // namespace Fernhollow
