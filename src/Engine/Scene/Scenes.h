#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

class DiContainer;

enum class LoadSceneMode { Single, Additive };

/// The loaded scenes. A scene is its root object, and has that object's name.
class Scenes final : public virtual Object {
public:
    static Scenes& Current();

    Scenes();

    /// Copies the tree in as a scene, at once; `Single` first unloads all others. The extra bindings go to the
    /// container of its `SceneContext`. To load by name, and outside the current call, see `AssetService`.
    SceneObject& Load(const SceneObject& original, LoadSceneMode mode,
                      const std::function<void(DiContainer&)>& extraBindings = nullptr);
    void Unload(SceneObject& scene);

    /// In load order, after the scene of the objects that survive loads.
    const std::vector<Ref<SceneObject>>& Roots() const { return _roots; }
    SceneObject* Find(std::string_view name) const;
    /// Where objects without a parent go: the scene loaded first.
    SceneObject& Active();
    /// The root of the objects that no load takes away.
    SceneObject& Survivors() const { return *_roots.front(); }

    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            for (T* component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
        }
        return found;
    }
    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        const auto found = FindComponents<T>(search);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class SceneObject;

    void Open(SceneObject& root);
    void Close(std::vector<Ref<SceneObject>> scenes);
    std::vector<Ref<SceneObject>> Loaded() const { return {_roots.begin() + 1, _roots.end()}; }
    void DestroyLater(SceneObject& object) { _doomed.emplace_back(object); }
    void DestroyDoomed();
    void Shutdown();

    std::vector<Ref<SceneObject>> _roots;
    std::vector<Ref<SceneObject>> _doomed;
};

}  // namespace Fernhollow::Engine
