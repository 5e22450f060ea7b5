/*
 * Keeps the scene tree and derives from it which objects are active. Each change of a parent, of a
 * switch or of `_dying` goes through `RefreshActivity`, which first updates the flags of the whole
 * subtree and then wakes, enables or disables the components it touched. Destruction uses the same
 * path to disable everything, announces the end to the whole tree, and only then takes it apart.
 */
#include "Engine/Scene/SceneObject.h"

#include <stdexcept>

#include "Engine/Async/Task.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Scenes.h"

namespace Fernhollow::Engine {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    const auto object = New<SceneObject>(std::move(name));
    object->SetParent(parent, false);
    return *object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + Name : Name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    RefreshActivity();
    // The parent hears of the switch even when it is inactive itself and nothing changed in the
    // hierarchy.
    if (_parent) _parent->Notify(&Component::WhenChildrenChanged);
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (!parent) parent = &Scenes::Current().Active();
    // Giving an object the parent it already has does nothing, so it also keeps its place among
    // its siblings.
    if (parent == _parent || IsDestroyed()) return;
    if (parent->IsInside(*this)) throw std::invalid_argument(Path() + " cannot be put inside itself");
    if (parent->IsDestroyed()) throw std::invalid_argument(Path() + " cannot be put in the destroyed " + parent->Name);

    LeaveParent();
    _parent = parent;
    parent->_children.emplace_back(this);
    // The transform is attached before the activity is refreshed, so that components which wake
    // here already see the size under the new parent.
    SetParentTransform(parent, keepWorldPlacement);
    RefreshActivity();
    Notify(&Component::WhenParentChanged);
    parent->Notify(&Component::WhenChildrenChanged);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // For "Body/Title" the step is "Body" and the rest starts at 5, "Title". For "Title" alone the
    // minimum stops at the end and leaves the rest empty, which ends the search.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") return _parent ? _parent->Find(rest) : nullptr;
    for (const auto& child : _children) {
        // The first child of that name decides; a later one with the same name is not tried when
        // the rest of the path fails.
        if (child->Name == step) return child->Find(rest);
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    return _parent ? IndexOf(_parent->_children, this) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    index = std::clamp(index, 0, CountOf(siblings) - 1);
    if (index == SiblingIndex()) return;
    RemoveFirst(siblings, this);
    // The index counts without the object itself, so it is the final place: moving A to 2 in A, B,
    // C leaves B, C and then gives B, C, A.
    siblings.emplace(siblings.begin() + index, this);
    SceneRevision::Bump();
    _parent->Notify(&Component::WhenChildrenChanged);
}

void SceneObject::AddComponent(Component& component) {
    if (IsDestroyed()) throw std::invalid_argument("The destroyed " + Name + " cannot take a component");
    component._object = this;
    _components.emplace_back(component);
    // On an inactive object both calls do nothing, and `RefreshActivity` makes them once the
    // object becomes active.
    component.Wake();
    component.AnnounceState();
}

std::vector<Component*> SceneObject::ComponentsInTree(Search search) const {
    std::vector<Component*> components;
    CollectComponents(search, components);
    return components;
}

void SceneObject::Destroy(float delay) {
    if (delay > 0) {
        After(*this, delay, [this] { Destroy(); });
    } else {
        Scenes::Current().DestroyLater(*this);
    }
}

void SceneObject::DestroyNow() {
    if (std::exchange(_dying, true)) return;
    // `_dying` makes the object count as inactive, so this disables the whole tree before any
    // component hears of its destruction.
    RefreshActivity();
    // Everything is told before `Dismantle` starts, so that a callback can still reach the other
    // objects of the tree.
    for (Component* component : ComponentsInTree(Search::IncludeInactive)) component->AnnounceDestroyed();
    LeaveParent();
    Dismantle();
}

void SceneObject::WhenSizeChanged() {
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshSize();
    Notify(&Component::WhenResized);
}

void SceneObject::Notify(void (Component::*callback)()) {
    // Counts by index and reads the size on each pass, because a callback may add components and
    // so move the list's storage.
    for (size_t i = 0; i < _components.size(); ++i) Guarded([&] { (_components[i].Get()->*callback)(); });
}

void SceneObject::LeaveParent() {
    // Only the link in the tree is cut. The transform still hangs on the old parent, from which
    // `SetParentTransform` reads the world placement it has to keep.
    SceneObject* parent = std::exchange(_parent, nullptr);
    if (!parent) return;
    RemoveFirst(parent->_children, this);
    parent->Notify(&Component::WhenChildrenChanged);
}

void SceneObject::RefreshActivity() {
    // The whole tree takes its new state before any callback runs, because a callback may change the tree.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // All affected components wake before the first is enabled, so `WhenEnabled` can count on its
    // neighbours in the tree having woken.
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) {
        component->AnnounceState();
        // Routines stop when the object goes inactive, not when just the component is disabled.
        if (!component->GetObject()._activeInHierarchy) StopAllRoutines(*component);
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // Without a parent only a scene root can be active, which keeps fresh objects and clones
    // asleep.
    const bool active = _activeSelf && !_dying && (_parent ? _parent->_activeInHierarchy : _isSceneRoot);
    // An unchanged state ends the descent, since the children depend on nothing else above them.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    SceneRevision::Bump();
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& components) const {
    components.insert(components.end(), _components.begin(), _components.end());
    for (const auto& child : _children) {
        // Tests the child's own switch and not the hierarchy, so that `SceneContext::Install`
        // finds installers in a scene that is not open yet. The object the search starts from is
        // included even when it is switched off.
        if (child->_activeSelf || search == Search::IncludeInactive) child->CollectComponents(search, components);
    }
}

void SceneObject::Dismantle() {
    // Emptying the lists breaks the cycle of references between objects and components, and leaves
    // nobody to notify when the size is refreshed below.
    for (const auto& component : std::exchange(_components, {})) component->MarkDestroyed();
    for (const auto& child : std::exchange(_children, {})) child->Dismantle();
    // `DestroyNow` marks only the top object. Marking the children here makes a later `DestroyNow`
    // on one of them, say from the doomed list, return at once.
    _dying = true;
    _parent = nullptr;
    SetParentTransform(nullptr, false);
    MarkDestroyed();
}

DESCRIBE(SceneObject) {
    type.Text(&SceneObject::Path);
}

}  // namespace Fernhollow::Engine
