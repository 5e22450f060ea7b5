#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Assets/AssetLocation.h"
#include "Engine/Assets/InstanceProvider.h"
#include "Engine/Object/Asset.h"
#include "Engine/Scene/Scenes.h"

namespace Fernhollow::Engine {

/// The asynchronous face of the `AssetLibrary`. A request never completes inside the call that makes it, but with the
/// coroutines of this frame or the next, or earlier for whoever waits for it. A missing location fails the request.
class AssetService final : public virtual Object {
public:
    using ExtraBindings = std::function<void(DiContainer&)>;

    static AssetService& Current();

    AssetService();

    /// Fails when no content is mounted.
    AssetOperation& Initialize();
    AssetOperation& Load(const AssetLocation* location, const Type& type);
    /// Reads the assets and all that they refer to ahead of their use. Fails when any cannot be read.
    AssetOperation& DownloadDependencies(std::vector<const AssetLocation*> locations);
    /// Gives no instance when the parent is destroyed first.
    AssetOperation& Instantiate(const AssetLocation* location, InstantiationParameters parameters);

    /// The result is the scene's root. The extra bindings go to its container, ahead of its installers'.
    AssetOperation& LoadScene(const AssetLocation* location, LoadSceneMode mode, ExtraBindings extraBindings = nullptr);
    AssetOperation& LoadScene(const std::string& key, LoadSceneMode mode, ExtraBindings extraBindings = nullptr);
    AssetOperation& UnloadScene(AssetOperation& sceneLoad, bool releaseLoad);
    AssetOperation& UnloadScene(const std::string& name);

    /// Every request but an unload is held until it is released. One that is still under way completes all the same.
    void Release(AssetOperation& operation);
    /// Releases one of the requests that gave this asset.
    void ReleaseAsset(const Object& asset);
    /// Releases the request that made the instance, and has the provider destroy it.
    void ReleaseInstance(SceneObject& instance);
    /// How many unreleased requests gave this asset or instance.
    int UseCount(const Object& result) const;

    Ref<InstanceProvider> Provider = New<InstanceProvider>();
    /// Asks for a sprite atlas that is not loaded yet, by its key.
    Event<const std::string&, std::function<void(Asset*)>> OnAtlasRequested;

private:
    AssetOperation& Schedule(AssetOperation::Work work);
    AssetOperation& ScheduleHeld(AssetOperation::Work work);
    void CompletePending();

    std::vector<Ref<AssetOperation>> _pending;
    std::vector<Ref<AssetOperation>> _held;
};

}  // namespace Fernhollow::Engine
