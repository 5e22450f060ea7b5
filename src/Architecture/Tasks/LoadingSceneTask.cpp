/*
 * Turns a scene load or unload into a task: `Start` picks the operation, keeps its handle and
 * raises `OnComplete` through a callback on that handle.
 */
#include "Architecture/Tasks/LoadingSceneTask.h"

#include "Engine/Assets/AssetService.h"
#include "Engine/Assets/Template.h"

namespace Fernhollow {

LoadingSceneTask::LoadingSceneTask(const SceneAsset& scene, LoadSceneMode mode, bool isLoading)
    : LoadingSceneTask(scene.AssetName, mode, isLoading) {}

void LoadingSceneTask::Start() {
    _loadingOperation = _isLoading ? Load(_sceneName, _loadSceneMode) : Unload(_sceneName);
    // The handle is stored before the callback is added, so `IsDone` and `Progress` already read
    // this operation when `OnComplete` is raised.
    _loadingOperation.Then(this, [this](SceneObject*) { OnComplete(); });
}

OperationHandle<SceneObject> LoadingSceneTask::Load(const std::string& sceneName, LoadSceneMode mode) {
    return OperationHandle<SceneObject>(AssetService::Current().LoadScene(sceneName, mode));
}

OperationHandle<SceneObject> LoadingSceneTask::Unload(const std::string& sceneName) {
    return OperationHandle<SceneObject>(AssetService::Current().UnloadScene(sceneName));
}

}  // namespace Fernhollow
