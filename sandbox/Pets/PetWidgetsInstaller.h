#pragma once

#include "Engine/Scene/SceneContext.h"

namespace Fernhollow {

/// Binds the pools of the prestige panel and its window.
class PetWidgetsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;

private:
    friend Description<PetWidgetsInstaller>;

    Weak<SceneObject> _poolRoot;
    Ref<SceneObject> _prestigeItemTemplate;
    Ref<SceneObject> _emptyItemTemplate;
};

}  // namespace Fernhollow
