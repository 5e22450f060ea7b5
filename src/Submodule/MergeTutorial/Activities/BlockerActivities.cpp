/*
 * Describes two blocking activities and their settings to reflection, none of them with fields.
 */
#include "Submodule/MergeTutorial/Activities/BlockerActivities.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(ItemBlockerActivity) {}
DESCRIBE(ItemBlockerActivitySettings) {}
DESCRIBE(MergeTipBlockerActivity) {}
DESCRIBE(MergeTipBlockerActivitySettings) {}

}  // namespace Fernhollow
