#pragma once

#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Toggle.h"

namespace Fernhollow {

/// Shows on a toggle what a tap would switch it to: `SpriteOff` while it is on.
class ToggleSpriteSwitcher final : public Component {
public:
    Weak<Engine::Image> Image;
    Ref<Sprite> SpriteOn;
    Ref<Sprite> SpriteOff;
    Weak<Engine::Toggle> Toggle;

private:
    void WhenWoken() override;
    void Show(bool isOn) { Image->SetSprite(isOn ? SpriteOff : SpriteOn); }
};

}  // namespace Fernhollow
