/*
 * Wraps one scene operation as a task. The constructor only notes what to do; `Start` runs it
 * through `Load` or `Unload`, which a subclass may replace, and progress is read from the
 * resulting handle.
 */
#pragma once

#include <string>

#include "Architecture/Tasks/ITask.h"
#include "Engine/Assets/OperationHandle.h"
#include "Engine/Scene/Scenes.h"

namespace Fernhollow {

namespace Engine {
class SceneAsset;
}

/// Loads or unloads a scene straight through the engine.
class LoadingSceneTask : public ITask {
public:
    LoadingSceneTask(std::string sceneName, LoadSceneMode mode, bool isLoading)
        : _sceneName(std::move(sceneName)), _loadSceneMode(mode), _isLoading(isLoading) {}
    LoadingSceneTask(const SceneAsset& scene, LoadSceneMode mode, bool isLoading);

    bool IsDone() const override { return _loadingOperation.IsDone(); }
    float Progress() const override { return _loadingOperation.PercentComplete(); }
    void Start() override;

protected:
    // An override must return the handle of the operation that it begins, as completion and
    // progress are read from nothing else.
    virtual OperationHandle<SceneObject> Load(const std::string& sceneName, LoadSceneMode mode);
    virtual OperationHandle<SceneObject> Unload(const std::string& sceneName);

private:
    std::string _sceneName;
    LoadSceneMode _loadSceneMode;
    bool _isLoading;
    OperationHandle<SceneObject> _loadingOperation;
};

}  // namespace Fernhollow
