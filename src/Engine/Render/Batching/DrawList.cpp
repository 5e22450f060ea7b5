/*
 * Flattens the active objects of the current scenes into a list in drawing order. The list is
 * built again only when the scene revision or the screen size differs from that of the last walk.
 * The walk goes from parent to child and hands the render state on by value, so what one branch
 * changes never reaches its siblings.
 */
#include "Engine/Render/Batching/DrawList.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/System/Device.h"

namespace Fernhollow::Engine {

const std::vector<DrawList::Entry>& DrawList::Current() {
    const Vec2Int screenSize = Device::Current().ScreenSize();
    if (_revision == SceneRevision::Current() && _screenSize == screenSize) return _entries;
    _revision = SceneRevision::Current();
    _screenSize = screenSize;

    _entries.clear();
    const RenderState top{.toScreen = Camera::Main().WorldToScreen(), .clip = Bounds::Everything()};
    for (const auto& root : Scenes::Current().Roots()) {
        if (root->ActiveInHierarchy()) Visit(*root, top);
    }
    // A stable sort would allocate.
    const auto place = [](const Entry& entry) { return std::pair(entry.state.depth, entry.placeInTree); };
    // The place in the tree is the entry's index when it was added, so no two entries tie and an
    // unstable sort still gives one fixed order.
    if (!std::ranges::is_sorted(_entries, {}, place)) std::ranges::sort(_entries, {}, place);
    return _entries;
}

void DrawList::Visit(const SceneObject& object, RenderState state) {
    state.toScreen = state.toScreen * object.LocalToParent();

    // One scratch list serves the whole walk. It is read out before the children are visited,
    // because they clear it.
    _graphicsOfObject.clear();
    for (Component* component : object.Components()) {
        if (!component->Enabled()) continue;
        const Role role = RoleOf(*component);
        if (role == Role::Modifier) static_cast<RenderModifier*>(component)->Modify(state);
        if (role == Role::Graphic) _graphicsOfObject.push_back(static_cast<Graphic*>(component));
    }
    // Graphics wait until all components have been seen, so a modifier reaches them even when it
    // comes after them on the object.
    for (Graphic* graphic : _graphicsOfObject) {
        _entries.push_back({graphic, state, static_cast<int>(_entries.size())});
        // Only the entry's own copy gets this depth; children inherit the one that the modifiers
        // left.
        _entries.back().state.depth = graphic->DepthWithin(state.depth);
    }
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveInHierarchy()) Visit(*child, state);
    }
}

DrawList::Role DrawList::RoleOf(const Component& component) {
    const auto [known, isNew] = _roles.try_emplace(&typeid(component), Role::None);
    if (isNew && component.Is<RenderModifier>()) known->second = Role::Modifier;
    if (isNew && component.Is<Graphic>()) known->second = Role::Graphic;
    return known->second;
}

}  // namespace Fernhollow::Engine
