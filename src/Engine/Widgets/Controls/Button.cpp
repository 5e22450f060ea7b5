/*
 * Passes a tap or a direct call on as `OnClick`, but only while the control is usable.
 */
#include "Engine/Widgets/Controls/Button.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

void Button::Click() {
    if (IsUsable()) OnClick();
}

DESCRIBE(Button) {}

}  // namespace Fernhollow::Engine
