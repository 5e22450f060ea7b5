/*
 * Copies loaded templates into the scene and takes the copies back. ProvideInstance files each
 * copy with its template's load, and ReleaseInstance looks that entry up to release the load, so a
 * template stays held while its instances are in use.
 */
#include "Engine/Assets/InstanceProvider.h"

#include "Engine/Assets/AssetService.h"
#include "Engine/Object/Console.h"
#include "Engine/Scene/Instantiate.h"

namespace Fernhollow::Engine {

SceneObject& InstanceProvider::ProvideInstance(AssetOperation& templateLoad,
                                               const InstantiationParameters& parameters) {
    SceneObject& instance = CreateInstance(*Ref<SceneObject>(Cast<SceneObject>(templateLoad.Result())), parameters);
    if (parameters.Position) instance.SetPosition(*parameters.Position);
    // The given angle counts in the world, so the parent's is taken off: 90 under a parent at 30
    // becomes 60.
    if (parameters.Rotation) instance.SetRotation(*parameters.Rotation - instance.Parent()->WorldRotation());
    _templateLoads.emplace(instance, templateLoad);
    return instance;
}

void InstanceProvider::ReleaseInstance(SceneObject& instance) {
    if (const auto record = _templateLoads.extract(instance)) {
        AssetService::Current().Release(*record.mapped());
    } else {
        Console::Warning("Releasing '" + instance.Name + "', which the asset service did not instantiate");
    }
    // The instance may already be destroyed; its template's load had to be released all the same.
    if (!instance.IsDestroyed()) instance.Destroy();
}

SceneObject& InstanceProvider::CreateInstance(const SceneObject& original, const InstantiationParameters& parameters) {
    const Ref<SceneObject> copy = Clone(original);
    copy->SetParent(parameters.Parent, parameters.InstantiateInWorldSpace);
    return *copy;
}

}  // namespace Fernhollow::Engine
