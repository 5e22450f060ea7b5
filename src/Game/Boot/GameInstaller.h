#pragma once

#include "Engine/Scene/SceneContext.h"

namespace Fernhollow {

class UIBlocker;

/// The composition root: says which services the game has. Their order is that of creation, of loading within a
/// priority, and of saving.
class GameInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;

private:
    friend Description<GameInstaller>;

    Weak<UIBlocker> _uiBlocker;
};

}  // namespace Fernhollow
