#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/AssetService.h"
#include "Engine/Assets/OperationHandle.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/AssetsManager/IAssetPreloader.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class AssetsSettings;
class AutoreleaseTracker;

/// The game's gateway to its content: the settings by their class, and assets, templates and scenes by key.
/// A request's result is awaited, or taken with `Then`. Whoever loads something releases it.
class AssetsManager final : public IDisposable {
public:
    using ProgressCallback = std::function<void(float)>;

    static constexpr const char* SETTINGS_KEY = "AssetsSettings";

    AssetsManager();

    /// The boot awaits these two, in this order, before any service is made.
    Task<> InitializeAsync();
    Task<> LoadModulesSettings(ProgressCallback onProgressChanged = nullptr);
    void Dispose() override;

    /// The settings of exactly this class; null, with an error logged, when there are none.
    template <class T>
    T* GetModuleSettings() const {
        return Cast<T>(GetModuleSettings(TypeOf<T>()));
    }
    /// The same for a service that cannot work without them: it throws instead.
    template <class T>
    T& RequireModuleSettings() const {
        return *Weak<T>(GetModuleSettings<T>());
    }
    /// Looks in the catalogue itself, so it needs neither a manager nor the boot load.
    template <class T>
    static T* GetModuleSettingsInEditor() {
        return Cast<T>(GetModuleSettingsInEditor(TypeOf<T>()));
    }

    template <class T>
    OperationHandle<T> LoadAssetAsync(const std::string& key) {
        return OperationHandle<T>(Load(key, TypeOf<T>()));
    }
    template <class T>
    OperationHandle<T> LoadAssetAsync(const IReferencedAsset& reference) {
        return LoadAssetAsync<T>(reference.RuntimeKey());
    }
    template <class T>
    OperationHandle<T> LoadAssetAsync(const ReferencedAsset<T>& reference) {
        return LoadAssetAsync<T>(reference.RuntimeKey());
    }
    template <class T>
    T* LoadAssetSync(const std::string& key) {
        return LoadAssetAsync<T>(key).WaitForCompletion();
    }
    template <class T>
    T* LoadAssetSync(const ReferencedAsset<T>& reference) {
        return LoadAssetSync<T>(reference.RuntimeKey());
    }

    void ReleaseAsset(const Object& asset) { AssetService::Current().ReleaseAsset(asset); }
    /// Harmless for a handle that has been released.
    template <class T>
    void ReleaseAsset(const OperationHandle<T>& handle) {
        if (handle.IsValid()) AssetService::Current().Release(*handle.Operation());
    }

    /// An injected copy of a template; T picks a component of its root. With `autoRelease`, destroying the copy is
    /// enough to hand it back. For a place in the world, give `{.Parent = parent, .Position = position}`.
    template <class T = SceneObject>
    OperationHandle<T> InstantiateAsync(const std::string& key, const InstantiationParameters& parameters,
                                        bool autoRelease = true) {
        return OperationHandle<T>(Instantiate(key, parameters, autoRelease));
    }
    template <class T = SceneObject>
    OperationHandle<T> InstantiateAsync(const std::string& key, SceneObject* parent, bool inWorldSpace = false,
                                        bool autoRelease = true) {
        return InstantiateAsync<T>(key, InstantiationParameters{parent, inWorldSpace, {}, {}}, autoRelease);
    }
    template <class T>
    OperationHandle<T> InstantiateAsync(const ReferencedAsset<T>& reference, const InstantiationParameters& parameters,
                                        bool autoRelease = true) {
        return InstantiateAsync<T>(reference.RuntimeKey(), parameters, autoRelease);
    }
    template <class T>
    OperationHandle<T> InstantiateAsync(const ReferencedAsset<T>& reference, SceneObject* parent,
                                        bool inWorldSpace = false, bool autoRelease = true) {
        return InstantiateAsync<T>(reference.RuntimeKey(), parent, inWorldSpace, autoRelease);
    }
    /// Hands the instance back, which destroys it.
    void ReleaseInstance(SceneObject& instance) { AssetService::Current().ReleaseInstance(instance); }
    /// Inject it to have all later instances injected by that container.
    Engine::InstanceProvider& InstanceProvider() const { return *AssetService::Current().Provider; }

    /// The result is the scene's root. Throws when the key is loaded already.
    OperationHandle<SceneObject> LoadSceneAsync(const std::string& key, LoadSceneMode mode);
    /// Logs an error and gives an empty handle when the key is not loaded.
    OperationHandle<SceneObject> UnloadSceneAsync(const std::string& key, bool autoReleaseHandle = true);
    OperationHandle<SceneObject> UnloadSceneAsync(const OperationHandle<SceneObject>& scene,
                                                  bool autoReleaseHandle = true);

    /// Null, with an error logged, when there is none. A key keeps the location that it was first given.
    const AssetLocation* GetLocation(const std::string& key, const Type& type);

    /// Fetches what the preloaders name. False, with an error logged, when some of it could not be fetched.
    Task<bool> DownloadAssets(std::vector<IAssetPreloader*> preloaders, bool blocking,
                              ProgressCallback onProgressChanged = nullptr);

private:
    static ModuleSettings* GetModuleSettingsInEditor(const Type& type);
    ModuleSettings* GetModuleSettings(const Type& type) const;
    Task<std::vector<AsyncHandle>> StartSettingsLoads();
    void Register(ModuleSettings* settings);

    AssetOperation& Load(const std::string& key, const Type& type);
    AssetOperation& Instantiate(const std::string& key, const InstantiationParameters& parameters, bool autoRelease);
    void TrackerDestroyed(AutoreleaseTracker& tracker);
    void AtlasRequestedHandler(const std::string& tag, const std::function<void(Asset*)>& callback);

    OperationHandle<Object> _initialization;
    Ref<AssetsSettings> _settings;
    std::unordered_map<const Type*, Ref<ModuleSettings>> _modulesSettings;
    std::unordered_map<std::string, const AssetLocation*> _cachedLocations;
    OrderedMap<std::string, OperationHandle<SceneObject>> _sceneInstances;
};

}  // namespace Fernhollow
