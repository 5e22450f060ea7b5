/*
 * Builds a scene's container and passes the component's own callbacks on to it. `Install` has to
 * run before the scene is opened, because starting and updating use the container without a check.
 */
#include "Engine/Scene/SceneContext.h"

#include <stdexcept>

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"

namespace Fernhollow::Engine {

void SceneContext::Install(const ExtraBindings& extraBindings) {
    _container = New<DiContainer>(ParentContainer());
    if (extraBindings) extraBindings(*_container);
    // The search skips installers below a switched-off child, while `InjectTree` further down
    // reaches inactive components too.
    for (Installer* installer : GetObject().GetComponentsInChildren<Installer>()) {
        installer->InstallBindings(*_container);
    }
    _container->Start();
    InjectTree(*_container, GetObject());
}

void SceneContext::DisposeServices() {
    // Closing a scene calls this directly, and `WhenDestroyed` then calls it again. The container
    // is null if `Install` never ran.
    if (_container) _container->Dispose();
}

void SceneContext::WhenStarted() {
    _container->Initialize();
}

void SceneContext::Update() {
    _container->Tick();
}

DiContainer* SceneContext::ParentContainer() const {
    if (_parentScene.empty()) return nullptr;
    // The parent scene must already be loaded; only an empty name means that there is no parent
    // container.
    SceneObject* scene = Scenes::Current().Find(_parentScene);
    const SceneContext* context = scene ? scene->GetComponent<SceneContext>() : nullptr;
    if (!context) throw std::runtime_error("Scene " + GetObject().Name + " needs the container of " + _parentScene);
    return &context->Container();
}

DESCRIBE(SceneContext) {
    type.Field("parentScene", &SceneContext::_parentScene);
}

}  // namespace Fernhollow::Engine
