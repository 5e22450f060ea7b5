#pragma once

#include "Engine/Scene/SceneContext.h"

namespace Fernhollow {

/// Registers the modules that the game itself leaves dormant, after the game's own services.
class SandboxInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;

private:
    friend Description<SandboxInstaller>;

    Ref<SceneObject> _offerViewTemplate;
};

}  // namespace Fernhollow
