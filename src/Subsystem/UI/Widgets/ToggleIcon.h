#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Image;
class Toggle;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// Makes an icon stronger or fainter with the state of a toggle.
class ToggleIcon final : public Component {
public:
    Weak<Engine::Toggle> Toggle;
    Weak<Image> Icon;
    float OnAlpha = 1;
    float OffAlpha = 0.5f;

private:
    void WhenStarted() override;
    void Show(bool on);
};

}  // namespace Fernhollow
