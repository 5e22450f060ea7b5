#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class Image;
}

/// A dial that shows how much of a wait has passed.
class UITimerWidget final : public Component {
public:
    /// From 0 to 1.
    void SetAmount(float amount);
    void SetActive(bool active);

    Weak<Image> cooldownFill;
    /// Optional; it makes one turn.
    Weak<SceneObject> clockHand;
    /// Shows `value` every frame, for trying a template out.
    bool debug = false;
    float value = 0;

private:
    void Update() override;
};

}  // namespace Fernhollow
