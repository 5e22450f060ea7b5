#pragma once

#include "Architecture/Loader/ILoader.h"

namespace Fernhollow {

class AssetsManager;
class GameStateController;
class IAssetPreloader;

/// Fetches what is needed before play, and sets the rest going in the background.
class AssetsManagerLoader final : public ILoaderAsync {
public:
    AssetsManagerLoader(AssetsManager& assetsManager, std::vector<IAssetPreloader*> assetLoaders)
        : _assetsManager(assetsManager), _assetLoaders(std::move(assetLoaders)) {}

    int Priority() const override { return 10; }
    Task<> Load(std::function<void()> onComplete, std::function<void(float)> onProgress) override;

private:
    AssetsManager& _assetsManager;
    std::vector<IAssetPreloader*> _assetLoaders;
};

/// The last step of loading: shows the board.
class GameStateLoader final : public ILoader {
public:
    explicit GameStateLoader(GameStateController& gameStateController) : _gameStateController(gameStateController) {}

    int Priority() const override { return 30; }
    void Load() override;

private:
    GameStateController& _gameStateController;
};

}  // namespace Fernhollow
