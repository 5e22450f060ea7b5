/*
 * Adds the interface scene to those already loaded, reporting progress once a frame, and has
 * `UIManager` make the preloaded windows before it calls `onComplete`. If the scene fails to load,
 * the task ends with an exception and `onComplete` is not called.
 */
#include "Subsystem/UI/UIManagerLoader.h"

#include <stdexcept>

#include "Engine/Assets/AssetService.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/UI/UISettings.h"

namespace Fernhollow {

UIManagerLoader::UIManagerLoader(UIManager& uiManager, AssetsManager& assetsManager)
    : _uiManager(uiManager), _settings(assetsManager.RequireModuleSettings<UISettings>()) {}

Task<> UIManagerLoader::Load(std::function<void()> onComplete, std::function<void(float)> onProgress) {
    const Ref<AssetOperation> scene = AssetService::Current().LoadScene(_settings.uiSceneName, LoadSceneMode::Additive);
    while (!scene->IsDone()) {
        if (onProgress) onProgress(scene->PercentComplete());
        co_await NextFrame();
    }
    if (!scene->Result()) throw std::runtime_error("The scene '" + _settings.uiSceneName + "' could not be loaded");

    // The scene has to come first, because the windows are created under a root that belongs to
    // it.
    co_await _uiManager.PreloadWindows();
    if (onProgress) onProgress(scene->PercentComplete());
    if (onComplete) onComplete();
}

DESCRIBE(UIManagerLoader) {}

}  // namespace Fernhollow
