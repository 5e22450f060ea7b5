#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Engine/Services/Store/Product.h"

namespace Fernhollow::Engine {

class Button;
class Label;

/// The sheet on which the local store asks whether to go on with a test purchase. It lies over the whole game.
class PurchasePrompt final : public Component {
public:
    /// True when the player agrees. The prompt destroys itself with the answer.
    Task<bool> Ask(const Product& product);

private:
    friend Description<PurchasePrompt>;

    void Answer(bool agreed);

    Weak<Label> _title;
    Weak<Label> _price;
    Weak<Button> _confirm;
    Weak<Button> _cancel;
    std::optional<TaskSource<bool>> _answer;
};

}  // namespace Fernhollow::Engine
