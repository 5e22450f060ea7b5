#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A passing hint for an item that is made in two steps: this generator makes that one, which makes the item.
class MergeAdditionalGeneratorInfoView final : public Component {
public:
    void ShowWithIcons(Sprite* additional, Sprite* current, Sprite* item);
    void HandleCloseClick() { GetObject().SetActive(false); }

private:
    friend Description<MergeAdditionalGeneratorInfoView>;

    void WhenWoken() override;
    Routine HideSoon();

    Weak<Image> _additionalGenerator;
    Weak<Image> _currentGenerator;
    Weak<Image> _currentItem;
    Weak<Button> _closeButton;
    Routine _hiding;
};

}  // namespace Fernhollow
