#include "Subsystem/MVVM/ViewModelContainer.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {
namespace {

/// Whether a refresh read what was there before. A list is copied as it is read, so it stands for the same list while
/// it holds the same objects in the same order; once it is replaced, the children hear of it, and a subclass that
/// handed them something from the old list cannot leave them with it.
bool IsSameThing(const Value& before, const Value& after) {
    if (!before.IsList() || !after.IsList()) return before.IsSameAs(after);
    return std::ranges::equal(before.Elements(), after.Elements(),
                              [](const Value& a, const Value& b) { return a.IsSameAs(b); });
}

}  // namespace

void ViewModelContainer::Init() {
    children.clear();
    std::vector<SceneObject*> queue{&GetObject()};
    for (size_t next = 0; next < queue.size(); ++next) {
        const SceneObject& object = *queue[next];
        if (AdoptViewsOf(object)) queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
}

bool ViewModelContainer::AdoptViewsOf(const SceneObject& object) {
    bool stops = object.GetComponent<StopTreeViewModel>() != nullptr;
    for (IViewModel* view : object.GetComponents<IViewModel>()) {
        if (view == this) continue;
        children.emplace_back(view);
        view->ModelChanged.Add(this, &ViewModelContainer::InvokeModelChanged);
        view->ObjectInstantiated.Add(this, &ViewModelContainer::InvokeObjectInstantiated);
        view->Init();
        stops = stops || view->OwnsSubtree();
    }
    return !stops;
}

void ViewModelContainer::SetModel(IModel* model) {
    SetBaseModel(model);
    SetChildrenModel(ValueModel());
}

void ViewModelContainer::UpdatedModel() {
    const Value before = GetValue();
    Refresh();
    if (!IsSameThing(before, GetValue())) SetChildrenModel(ValueModel());
    UpdateChildren();
}

void ViewModelContainer::Dispose() {
    ViewModel::Dispose();
    for (IViewModel* child : LiveChildren()) child->Dispose();
}

void ViewModelContainer::SetChildrenModel(IModel* model) {
    for (IViewModel* child : LiveChildren()) child->SetModel(model);
}

void ViewModelContainer::UpdateChildren() {
    for (IViewModel* child : LiveChildren()) child->UpdatedModel();
}

std::vector<IViewModel*> ViewModelContainer::LiveChildren() const {
    std::vector<IViewModel*> live(children.begin(), children.end());
    std::erase(live, nullptr);
    return live;
}

DESCRIBE(StopTreeViewModel) {}

DESCRIBE(ViewModelContainer) {}

}  // namespace Fernhollow
