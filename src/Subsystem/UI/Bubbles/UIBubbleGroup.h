#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Fernhollow::Engine {
class CanvasGroup;
}

namespace Fernhollow {

class UICanvasLayer;

/// The parent of bubbles that fade in and out together.
class UIBubbleGroup final : public Component {
public:
    void Show(bool instant);
    void Hide(bool instant);

    Weak<UICanvasLayer> layerSetter;
    /// Without one the group is simply switched on and off.
    Weak<CanvasGroup> canvasGroup;
    float fadeShowDuration = 0.6f;
    float fadeHideDuration = 0.6f;

private:
    void SwitchOff();

    Tween _fade;
};

}  // namespace Fernhollow
