/*
 * Owns the roots of the loaded scenes and orders their loading and unloading. The first root is
 * the one that survives loads, and the rest follow in load order, which `Active` and `Loaded` rely
 * on. A scene is cloned, installed and only then opened, and opening is what wakes it; closing
 * runs in stages over all the scenes concerned. Objects doomed during a frame wait in a list for
 * the destroy phase.
 */
#include "Engine/Scene/Scenes.h"

#include <algorithm>

#include "Engine/Object/Lists.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneContext.h"
#include "Engine/System/Runtime.h"

namespace Fernhollow::Engine {

Scenes& Scenes::Current() {
    return PerRun<Scenes>();
}

Scenes::Scenes() {
    Open(*_roots.emplace_back(New<SceneObject>("Survivors")));
    Runtime::On(Phase::Destroy).Add(this, &Scenes::DestroyDoomed);
    Runtime::On(Phase::Shutdown).Add(this, &Scenes::Shutdown);
}

SceneObject& Scenes::Load(const SceneObject& original, LoadSceneMode mode,
                          const std::function<void(DiContainer&)>& extraBindings) {
    // The old scenes are gone before the new one is built, so they do not come back if installing
    // throws.
    if (mode == LoadSceneMode::Single) Close(Loaded());
    SceneObject& root = *_roots.emplace_back(Clone(original));
    try {
        // The root is not marked as a scene root yet, so nothing wakes while services are bound
        // and injected.
        if (auto* context = root.GetComponent<SceneContext>()) context->Install(extraBindings);
    } catch (...) {
        // Half-built services are not disposed: the save store would write their empty state over the player's.
        root.DestroyNow();
        RemoveFirst(_roots, &root);
        throw;
    }
    Open(root);
    return root;
}

void Scenes::Unload(SceneObject& scene) {
    if (&scene != &Survivors()) Close({scene});
}

SceneObject* Scenes::Find(std::string_view name) const {
    // Names need not be unique; the scene loaded first wins.
    const auto found = std::ranges::find_if(_roots, [name](const auto& root) { return root->Name == name; });
    return found == _roots.end() ? nullptr : found->Get();
}

SceneObject& Scenes::Active() {
    // With only the survivors left, an empty scene is made to receive objects without a parent.
    if (_roots.size() == 1) Open(*_roots.emplace_back(New<SceneObject>("Untitled")));
    return *_roots[1];
}

void Scenes::Open(SceneObject& root) {
    root._isSceneRoot = true;
    root.RefreshActivity();
}

void Scenes::Close(std::vector<Ref<SceneObject>> scenes) {
    // Views use services while they are disabled, and services use views while they are disposed, so each stage is
    // finished in all scenes before the next begins.
    std::ranges::reverse(scenes);
    for (const auto& scene : scenes) scene->SetActive(false);
    // The order is now last loaded first. A parent scene has to be loaded before its dependants,
    // so their containers are disposed before its own.
    for (const auto& scene : scenes) {
        if (auto* context = scene->GetComponent<SceneContext>()) context->DisposeServices();
    }
    for (const auto& scene : scenes) {
        for (Component* component : scene->ComponentsInTree(Search::IncludeInactive)) component->AnnounceDestroyed();
    }
    for (const auto& scene : scenes) {
        // The components were all told above, so the announcement inside this call is skipped for
        // them.
        scene->DestroyNow();
        RemoveFirst(_roots, scene);
    }
}

void Scenes::DestroyDoomed() {
    // Counts by index because a callback may doom further objects, which are then destroyed in
    // this same pass.
    for (size_t i = 0; i < _doomed.size(); ++i) _doomed[i]->DestroyNow();
    _doomed.clear();
}

// A callback may load another scene while these close, so closing repeats until only the survivors
// remain, and they go last.
void Scenes::Shutdown() {
    while (_roots.size() > 1) Close(Loaded());
    Survivors().DestroyNow();
}

DESCRIBE(LoadSceneMode) {
    type.Value("Single", LoadSceneMode::Single).Value("Additive", LoadSceneMode::Additive);
}

}  // namespace Fernhollow::Engine
