#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Toggle;
}

namespace Fernhollow {

/// Keeps an object active exactly while a toggle is on.
class ToggleListener final : public Component {
public:
    Weak<Engine::Toggle> Toggle;
    Weak<SceneObject> ManagedObject;

private:
    void WhenStarted() override;
    void Show(bool on);
};

}  // namespace Fernhollow
