/*
 * Registers the condition and its `type` field with reflection, and holds no logic.
 */
#include "General/Tutorials/Conditions/WindowOpenedCondition.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(WindowOpenedCondition) {
    type.Field("type", &WindowOpenedCondition::type);
}

}  // namespace Fernhollow
