/*
 * Registers the button and its caption label as fields for reflection.
 */
#include "Subsystem/DebugWindow/Widgets/TextButton.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(TextButton) {
    type.Field("Button", &TextButton::Button).Field("Text", &TextButton::Text);
}

}  // namespace Fernhollow
