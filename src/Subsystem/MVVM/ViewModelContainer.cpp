#include "Subsystem/MVVM/ViewModelContainer.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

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
    const IModel* before = ValueModel();
    Refresh();
    if (ValueModel() != before) SetChildrenModel(ValueModel());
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
