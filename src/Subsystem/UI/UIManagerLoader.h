#pragma once

#include "Architecture/Loader/ILoader.h"

namespace Fernhollow {

class AssetsManager;
class UIManager;
class UISettings;

/// The start-up step that adds the interface scene and makes its windows, once the saves have been read.
class UIManagerLoader final : public ILoaderAsync {
public:
    UIManagerLoader(UIManager& uiManager, AssetsManager& assetsManager);

    int Priority() const override { return 20; }
    Task<> Load(std::function<void()> onComplete, std::function<void(float)> onProgress) override;

private:
    UIManager& _uiManager;
    const UISettings& _settings;
};

}  // namespace Fernhollow
