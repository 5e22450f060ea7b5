#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

/// Keeps its object as large as another, plus margins.
class RectRepeater final : public Component {
public:
    struct Offsets {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Weak<SceneObject> target;
    Offsets offsets;

private:
    void LateUpdate() override;
};

}  // namespace Fernhollow
