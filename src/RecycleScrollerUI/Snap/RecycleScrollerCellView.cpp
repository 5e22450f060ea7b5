/*
 * Registers the plain cell view for reflection, with no fields.
 */
#include "RecycleScrollerUI/Snap/RecycleScrollerCellView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(RecycleScrollerCellView) {}

}  // namespace Fernhollow
