#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Engine/Services/Store/Product.h"
#include "Engine/Tween/Ease.h"

namespace Fernhollow::Engine {

class Button;
class Image;
class Label;

/// The sheet on which the local store asks whether to go on with a test purchase. It lies over the whole game and
/// slides up from the foot of the screen, as a store's own sheet does.
class PurchasePrompt final : public Component {
public:
    /// True when the player agrees, given as soon as a button is tapped. The sheet then slides away, letting taps
    /// through, and destroys itself.
    Task<bool> Ask(const Product& product);

private:
    friend Description<PurchasePrompt>;

    void Answer(bool agreed);
    void Slide(float shadeAlpha, float sheetY, Ease ease);

    Weak<Label> _title;
    Weak<Label> _price;
    Weak<Button> _confirm;
    Weak<Button> _cancel;
    Weak<SceneObject> _sheet;
    Weak<Image> _shade;
    std::optional<TaskSource<bool>> _answer;
};

}  // namespace Fernhollow::Engine
