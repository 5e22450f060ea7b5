#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class IBuyEvolutionButtonModel;

/// The button that pays for a pet or for its evolution.
class BuyEvolutionButton final : public Component {
public:
    void SetModel(IBuyEvolutionButtonModel* model);

private:
    friend Description<BuyEvolutionButton>;

    void WhenWoken() override;

    void Apply();
    void HandleClick();

    Weak<Image> _icon;
    Weak<Label> _text;
    Weak<Button> _button;
    Ref<IBuyEvolutionButtonModel> _model;
};

}  // namespace Fernhollow
