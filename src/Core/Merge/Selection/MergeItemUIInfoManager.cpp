/*
 * Picks, from two lists of registered models, the first that applies to an item. Add keeps each
 * list in falling priority, so FirstActive can take the first active model without comparing
 * priorities. A change in a registered model is passed on through OnChanged.
 */
#include "Core/Merge/Selection/MergeItemUIInfoManager.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

template <class Model>
Model* FirstActive(const std::vector<Ref<Model>>& models, EntityInstance& item) {
    // Active answers for the item of the latest Init, so Init comes first; it runs on all models,
    // so that none is left speaking of an earlier item.
    for (const auto& model : models) model->Init(item);
    const auto active = std::ranges::find_if(models, [](const auto& model) { return model->Active(); });
    return active == models.end() ? nullptr : active->Get();
}

}  // namespace

template <class Model>
void MergeItemUIInfoManager::Add(std::vector<Ref<Model>>& models, Model& model, int priority) {
    // Compares the concrete types, so a second object of the same class is refused and the first
    // keeps its priority.
    if (std::ranges::any_of(models, [&](const auto& other) { return &other->GetType() == &model.GetType(); })) {
        Log::Error("MergeItemUIInfoManager already contains '{0}'!", model.GetType().Name());
        return;
    }
    model.Priority = priority;
    model.OnChanged.Add(this, [this] { OnChanged(); });
    _container.Inject(model);
    models.push_back(model);
    // Stable, so equal priorities stay in order of registration: 5, 10, 5 becomes 10, then the
    // first 5, then the second.
    std::ranges::stable_sort(models, std::greater(), [](const auto& other) { return other->Priority; });
}

void MergeItemUIInfoManager::Register(MergeItemInfoModel& info, int priority) {
    Add(_infos, info, priority);
}

void MergeItemUIInfoManager::Register(MergeItemActionModel& action, int priority) {
    Add(_actions, action, priority);
}

MergeItemInfoModel* MergeItemUIInfoManager::GetInfo(EntityInstance& item) {
    return FirstActive(_infos, item);
}

MergeItemActionModel* MergeItemUIInfoManager::GetAction(EntityInstance& item) {
    return FirstActive(_actions, item);
}

void MergeItemUIInfoManager::Dispose() {
    for (const auto& info : _infos) info->Dispose();
    for (const auto& action : _actions) action->Dispose();
    _infos.clear();
    _actions.clear();
}

DESCRIBE(MergeItemUIInfoManager) {}

}  // namespace Fernhollow
