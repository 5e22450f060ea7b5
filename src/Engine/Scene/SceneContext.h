#pragma once

#include <functional>
#include <string>

#include "Engine/Injection/DiContainer.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {

/// A component that says which services its scene has.
class Installer : public Component {
public:
    virtual void InstallBindings(DiContainer& container) = 0;
};

/// Gives a scene its container. It sits on the scene's root, runs the scene's installers and injects every component
/// before anything wakes, initialises the services before any other component starts, and ticks them.
class SceneContext final : public Component {
public:
    using ExtraBindings = std::function<void(DiContainer&)>;

    DiContainer& Container() const { return *_container; }

    /// The extra bindings come before the installers'.
    void Install(const ExtraBindings& extraBindings);
    void DisposeServices();

private:
    friend Description<SceneContext>;

    void WhenStarted() override;
    void Update() override;
    void WhenDestroyed() override { DisposeServices(); }
    DiContainer* ParentContainer() const;

    /// The loaded scene whose container is the parent of this one.
    std::string _parentScene;
    Ref<DiContainer> _container;
};

}  // namespace Fernhollow::Engine
