/*
 * Describes two activities and their settings for reflection, with no fields to list.
 */
#include "Game/Tutorials/Activities/DisableControlsActivities.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(DisableAllSeletablesActivity) {}
DESCRIBE(DisableAllSeletablesActivitySettings) {}
DESCRIBE(DisableAllScrollsActivity) {}
DESCRIBE(DisableAllScrollsActivitySettings) {}

}  // namespace Fernhollow
