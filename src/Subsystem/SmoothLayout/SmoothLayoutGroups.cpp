/*
 * Registers the three concrete gliding groups with reflection, adding no fields of their own.
 */
#include "Subsystem/SmoothLayout/SmoothLayoutGroups.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(SmoothHorizontalLayoutGroup) {}
DESCRIBE(SmoothVerticalLayoutGroup) {}
DESCRIBE(SmoothGridLayoutGroup) {}

}  // namespace Fernhollow
