#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Fernhollow::Engine {

/// Whether a search of the tree also looks at switched-off objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene tree: a name, a place, components and children. Its parent owns it until it is destroyed.
class SceneObject final : public virtual Object, public Transform {
public:
    /// An empty, active object. Without a parent it goes to the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// An object outside every scene, on which nothing wakes. Whoever makes it must give it a parent or destroy it.
    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    std::string Name;
    /// "UI/Canvas/Top/Coins"
    std::string Path() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Wake, enable and disable callbacks run inside the call, parents first.
    void SetActive(bool active);

    /// Null only for the root of a scene or template.
    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Makes it the parent's last child; null stands for the top of the active scene. Either the place, size and scale
    /// on the screen are kept, or the local values are.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;

    const std::vector<Ref<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// Follows "Body/Title", where ".." is the parent. Null when there is no such object.
    SceneObject* Find(std::string_view path);

    int SiblingIndex() const;
    /// Clamped to the siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->ChildCount() : 0); }

    const std::vector<Ref<Component>>& Components() const { return _components; }
    /// On an active object the component wakes inside the call.
    void AddComponent(Component& component);
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        const Ref<T> component = New<T>(std::forward<Args>(args)...);
        AddComponent(*component);
        return *component;
    }

    /// T may be a base class or an interface. Searches go depth first and include this object.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.Get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Matching<T>(_components);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Matching<T>(ComponentsInTree(search));
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const auto all = GetComponentsInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }
    std::vector<Component*> ComponentsInTree(Search search) const;

    /// Destroys the object and all below it near the end of this frame, or of the frame in which the delay runs out.
    void Destroy(float delay = 0);
    void DestroyNow();

private:
    friend class Component;
    friend class Scenes;

    template <class T, class List>
    static std::vector<T*> Matching(const List& components) {
        std::vector<T*> matches;
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    void WhenSizeChanged() override;
    void Notify(void (Component::*callback)());
    void LeaveParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void CollectComponents(Search search, std::vector<Component*>& components) const;
    void Dismantle();

    SceneObject* _parent = nullptr;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isSceneRoot = false;
    bool _dying = false;
};

}  // namespace Fernhollow::Engine
