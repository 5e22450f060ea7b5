#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

/// Scales an object, once, by how tall the safe area is for its width.
class ScaleByAspect final : public Component {
private:
    friend Description<ScaleByAspect>;

    void WhenWoken() override;

    Weak<SceneObject> _target;
    float _minScale = 1;
    float _maxScale = 1;
    float _minAspect = 1;
    float _maxAspect = 2;
};

}  // namespace Fernhollow
