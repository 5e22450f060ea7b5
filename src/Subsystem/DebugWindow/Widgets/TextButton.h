#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

/// A button with its caption.
class TextButton final : public Component {
public:
    Weak<Engine::Button> Button;
    Weak<Label> Text;
};

}  // namespace Fernhollow
