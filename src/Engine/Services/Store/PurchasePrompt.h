#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Engine/Services/Store/Product.h"

namespace Fernhollow::Engine {

/// The sheet on which the local store asks whether to go on with a test purchase. It lies over the whole game.
class PurchasePrompt : public Component {
public:
    /// True when the player agrees. The prompt destroys itself with the answer.
    virtual Task<bool> Ask(const Product& product) = 0;
};

}  // namespace Fernhollow::Engine
