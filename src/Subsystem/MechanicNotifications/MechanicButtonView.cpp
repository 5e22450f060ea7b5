/*
 * Describes the abstract button type to reflection, without fields.
 */
#include "Subsystem/MechanicNotifications/MechanicButtonView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(MechanicButtonView) {}

}  // namespace Fernhollow
