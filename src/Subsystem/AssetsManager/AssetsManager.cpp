/*
 * Finds, loads and releases the game's assets through the current AssetService. InitializeAsync
 * opens the content, then LoadModulesSettings loads the catalogue and registers every module's
 * settings by type, which GetModuleSettings looks up afterwards. Loads, instances and scenes by
 * key all pass through GetLocation, which picks one location per key and remembers it. The handles
 * for the initialization, the settings and the scenes are kept in members, and Dispose releases
 * them.
 */
#include "Subsystem/AssetsManager/AssetsManager.h"

#include <stdexcept>

#include "Architecture/Logger/Log.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Template.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsSettings.h"
#include "Subsystem/AssetsManager/AutoreleaseTracker.h"
#include "Subsystem/AssetsManager/InstanceProviderWithInjections.h"

namespace Fernhollow {
namespace {

ModuleSettings* ReportMissingSettings(const Type& type) {
    Log::Error("Not found module settings: {0}", type);
    return nullptr;
}

void Report(const AssetsManager::ProgressCallback& onProgressChanged, float progress) {
    if (onProgressChanged) onProgressChanged(progress);
}

/// An asset may be there several times; a variant under "/AB" is used only when there is no other.
bool IsMainVariant(const AssetLocation* location) {
    return location->InternalId.find("/AB") == std::string::npos;
}

}  // namespace

AssetsManager::AssetsManager() {
    AssetService& service = AssetService::Current();
    // A provider of the right kind is left alone, so creating another manager does not replace it.
    if (!service.Provider->Is<InstanceProviderWithInjections>()) {
        service.Provider = New<InstanceProviderWithInjections>();
    }
    service.OnAtlasRequested.Add(this, &AssetsManager::AtlasRequestedHandler);
}

Task<> AssetsManager::InitializeAsync() {
    // The handle is kept in a member because Dispose releases it.
    _initialization = OperationHandle<Object>(AssetService::Current().Initialize());
    if (!co_await _initialization) throw std::runtime_error("The game's content could not be opened");
}

Task<> AssetsManager::LoadModulesSettings(ProgressCallback onProgressChanged) {
    Report(onProgressChanged, 0);
    std::vector<AsyncHandle> pending = co_await StartSettingsLoads();
    const auto total = static_cast<float>(pending.size());
    // With no settings listed the loop is skipped, and so is the division by a total of zero.
    while (!pending.empty()) {
        const int finished = co_await WhenAny(pending);
        pending.erase(pending.begin() + finished);
        // With four loads, the first to finish leaves three pending and reports (4 - 3) / 4 =
        // 0.25.
        Report(onProgressChanged, (total - static_cast<float>(pending.size())) / total);
    }
    Report(onProgressChanged, 1);
}

Task<std::vector<AsyncHandle>> AssetsManager::StartSettingsLoads() {
    _settings = co_await LoadAssetAsync<AssetsSettings>(SETTINGS_KEY);
    if (!_settings) throw std::runtime_error("The catalogue of settings could not be loaded");

    std::vector<AsyncHandle> loads;
    for (const auto& reference : _settings->ModulesSettingsRefs) {
        const auto load =
            LoadAssetAsync(reference).Then(this, [this](ModuleSettings* settings) { Register(settings); });
        loads.push_back(load.GetTask());
    }
    co_return loads;
}

void AssetsManager::Register(ModuleSettings* settings) {
    // A null is passed over here and only shows when GetModuleSettings is asked for that type. For
    // a type that is already there, emplace keeps the first settings.
    if (!settings || _modulesSettings.emplace(&settings->GetType(), settings).second) return;
    Log::Error("Module settings {0} are listed twice; '{1}' is ignored", settings->GetType(), settings->AssetKey);
}

void AssetsManager::Dispose() {
    ReleaseAsset(_initialization);
    // The maps are emptied before their contents are released, so code that runs during a release
    // finds no stale entry, and a second Dispose does not release them again.
    for (const auto& [type, settings] : std::exchange(_modulesSettings, {})) ReleaseAsset(*settings);
    for (const auto& [key, scene] : std::exchange(_sceneInstances, {})) ReleaseAsset(scene);
    if (const auto catalogue = std::exchange(_settings, nullptr)) ReleaseAsset(*catalogue);
    _cachedLocations.clear();
    AssetService::Current().OnAtlasRequested.RemoveAll(this);
}

ModuleSettings* AssetsManager::GetModuleSettings(const Type& type) const {
    const auto found = _modulesSettings.find(&type);
    return found == _modulesSettings.end() ? ReportMissingSettings(type) : found->second.Get();
}

// Works without LoadModulesSettings: it reads the catalogue straight from the library and loads
// only the settings that match.
ModuleSettings* AssetsManager::GetModuleSettingsInEditor(const Type& type) {
    AssetLibrary& library = AssetLibrary::Current();
    for (const auto& reference : library.Load<AssetsSettings>(SETTINGS_KEY).ModulesSettingsRefs) {
        for (const AssetLocation* location : library.Locate(reference.RuntimeKey())) {
            // The types are compared by address, so settings of a derived type are not found under
            // their base.
            if (location->ResourceType == &type) return library.Load(*location).As<ModuleSettings>();
        }
    }
    return ReportMissingSettings(type);
}

AssetOperation& AssetsManager::Load(const std::string& key, const Type& type) {
    return AssetService::Current().Load(GetLocation(key, type), type);
}

AssetOperation& AssetsManager::Instantiate(const std::string& key, const InstantiationParameters& parameters,
                                           bool autoRelease) {
    AssetOperation& operation =
        AssetService::Current().Instantiate(GetLocation(key, TypeOf<SceneObject>()), parameters);
    if (!autoRelease) return operation;
    // The instance exists only when the operation is done, so the tracker is attached then; a
    // failed one gives null and gets none.
    OperationHandle<SceneObject>(operation).Then(this, [this](SceneObject* instance) {
        if (instance)
            instance->AddComponent<AutoreleaseTracker>().OnDestroyed.Add(this, &AssetsManager::TrackerDestroyed);
    });
    return operation;
}

void AssetsManager::TrackerDestroyed(AutoreleaseTracker& tracker) {
    // Releasing an instance by hand destroys it too.
    if (AssetService::Current().UseCount(tracker.GetObject()) > 0) ReleaseInstance(tracker.GetObject());
}

OperationHandle<SceneObject> AssetsManager::LoadSceneAsync(const std::string& key, LoadSceneMode mode) {
    // One key holds one handle, and a second load would leave the first scene with no way to
    // unload it by key.
    if (_sceneInstances.Contains(key)) throw std::invalid_argument("The scene '" + key + "' is loaded already");
    AssetOperation& load = AssetService::Current().LoadScene(GetLocation(key, TypeOf<SceneAsset>()), mode);
    return _sceneInstances.Add(key, OperationHandle<SceneObject>(load));
}

OperationHandle<SceneObject> AssetsManager::UnloadSceneAsync(const std::string& key, bool autoReleaseHandle) {
    // The handle is copied out first, since Remove drops the entry. For an unknown key it is
    // empty, and the overload below answers with an empty handle too.
    const OperationHandle<SceneObject> scene = _sceneInstances.ValueOr(key);
    if (!_sceneInstances.Remove(key)) Log::Error("Scene with key " + key + " dont loaded");
    return UnloadSceneAsync(scene, autoReleaseHandle);
}

OperationHandle<SceneObject> AssetsManager::UnloadSceneAsync(const OperationHandle<SceneObject>& scene,
                                                             bool autoReleaseHandle) {
    if (!scene.Operation()) return {};
    return OperationHandle<SceneObject>(AssetService::Current().UnloadScene(*scene.Operation(), autoReleaseHandle));
}

const AssetLocation* AssetsManager::GetLocation(const std::string& key, const Type& type) {
    if (const auto cached = _cachedLocations.find(key); cached != _cachedLocations.end()) return cached->second;

    // A component is stored as part of a scene object, so that is the type to look for.
    const Type& stored = type.IsA(TypeOf<Component>()) ? TypeOf<SceneObject>() : type;
    const auto locations = AssetLibrary::Current().Locate(key, &stored);
    if (locations.empty()) {
        // A failure is not cached, so the next request for the key searches and logs again.
        Log::Error("Cant find location for key: {0} and type: {1}", key, stored);
        return nullptr;
    }
    // Of "pets/AB1" and "pets/main" the second is taken, whatever their order; if all contain
    // "/AB", the first is.
    const auto main = std::ranges::find_if(locations, IsMainVariant);
    return _cachedLocations[key] = main == locations.end() ? locations.front() : *main;
}

void AssetsManager::AtlasRequestedHandler(const std::string& tag, const std::function<void(Asset*)>& callback) {
    // Checked up front so that the log names the atlas; the callback is not called in this case.
    if (!GetLocation(tag, TypeOf<Asset>())) {
        return Log::Error("Sprite Atlas with name:{0} failed to load through the asset service: it has no location",
                          tag);
    }
    LoadAssetAsync<Asset>(tag).Then(this, callback);
}

Task<bool> AssetsManager::DownloadAssets(std::vector<IAssetPreloader*> preloaders, bool blocking,
                                         ProgressCallback onProgressChanged) {
    Report(onProgressChanged, 0);
    std::vector<const AssetLocation*> locations;
    for (IAssetPreloader* preloader : preloaders) {
        for (const IReferencedAsset* reference : preloader->GetAssetToLoad(blocking)) {
            locations.push_back(GetLocation(reference->RuntimeKey(), reference->ObjectType()));
        }
    }

    const Ref<AssetOperation> download = AssetService::Current().DownloadDependencies(std::move(locations));
    // Polled once a frame, so progress is reported at most that often.
    while (!download->IsDone()) {
        Report(onProgressChanged, download->PercentComplete());
        co_await NextFrame();
    }
    AssetService::Current().Release(*download);
    const bool succeeded = download->GetStatus() == AssetOperation::Status::Succeeded;
    if (!succeeded) Log::Error("Not all assets could be downloaded");
    // Reported after a failure as well, so 1 means finished; success is told by the result alone.
    Report(onProgressChanged, 1);
    co_return succeeded;
}

DESCRIBE(AssetsManager) {}

}  // namespace Fernhollow
