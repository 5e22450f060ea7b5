/*
 * Registers the rule's button field, and the social window rule, for reflection.
 */
#include "Game/Unlocks/ButtonLockRule.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(ButtonLockRule) {
    type.Field("buttonView", &ButtonLockRule::buttonView);
}

DESCRIBE(SocialWindowMechanic) {}

}  // namespace Fernhollow
