/*
 * Holds two steps of loading: fetching content, then switching to the board. Completion is
 * reported after the blocking assets only.
 */
#include "Game/Boot/StartupLoaders.h"

#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Game/GameStateController.h"

namespace Fernhollow {

Task<> AssetsManagerLoader::Load(std::function<void()> onComplete, std::function<void(float)> onProgress) {
    const bool fetched = co_await _assetsManager.DownloadAssets(_assetLoaders, true, [onProgress](float progress) {
        if (onProgress) onProgress(progress);
        Console::Message(fmt::format("Download blocking assets progress: {}", progress));
    });
    if (!fetched) throw std::runtime_error("Some of the game's content could not be read");

    // Not awaited, so play need not wait for it. Its progress goes to the console alone, because
    // the loading bar has already followed the blocking pass.
    _assetsManager.DownloadAssets(_assetLoaders, false, [](float progress) {
        Console::Message(fmt::format("Download nonblocking assets progress: {}", progress));
    });
    if (onComplete) onComplete();
}

void GameStateLoader::Load() {
    _gameStateController.SwitchGame(GameplayType::MERGE);
}

DESCRIBE(AssetsManagerLoader) {}
DESCRIBE(GameStateLoader) {}

}  // namespace Fernhollow
