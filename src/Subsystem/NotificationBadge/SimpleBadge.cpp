/*
 * Switches a flag that decides between a one-space text and none, and leaves the animation to
 * UpdateValue.
 */
#include "Subsystem/NotificationBadge/SimpleBadge.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void SimpleBadge::Show() {
    if (!std::exchange(showed, true)) UpdateValue();
}

void SimpleBadge::Hide() {
    showed = false;
    UpdateValue();
}

DESCRIBE(SimpleBadge) {}

}  // namespace Fernhollow
