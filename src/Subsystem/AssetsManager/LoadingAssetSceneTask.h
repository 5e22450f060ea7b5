#pragma once

#include "Architecture/Tasks/LoadingSceneTask.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

/// Loads or unloads a scene through `AssetsManager`, which keeps track of the scenes that it has loaded.
class LoadingAssetSceneTask final : public LoadingSceneTask {
public:
    LoadingAssetSceneTask(AssetsManager& manager, std::string key, LoadSceneMode mode, bool isLoading)
        : LoadingSceneTask(std::move(key), mode, isLoading), _manager(manager) {}

private:
    OperationHandle<SceneObject> Load(const std::string& key, LoadSceneMode mode) override {
        return _manager.LoadSceneAsync(key, mode);
    }
    OperationHandle<SceneObject> Unload(const std::string& key) override { return _manager.UnloadSceneAsync(key); }

    AssetsManager& _manager;
};

}  // namespace Fernhollow
