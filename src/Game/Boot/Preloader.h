#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneContext.h"

namespace Fernhollow {

class AssetsManager;

/// The boot scene's services.
class PreloadInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;
};

/// Prepares the process, loads the settings, and replaces the boot scene with the main one.
class Preloader final : public Component {
public:
    void Construct(AssetsManager& assetsManager) { _assetsManager = assetsManager; }

private:
    friend Description<Preloader>;

    void WhenStarted() override { Boot(); }
    Task<> Boot();
    Task<> StartCrashReporting();
    Task<> StartGameServices();
    Task<> LoadMainScene();

    std::string _mainSceneName;
    Weak<AssetsManager> _assetsManager;
};

}  // namespace Fernhollow
