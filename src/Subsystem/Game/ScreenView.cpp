/*
 * Describes the screens for reflection; the type is the one field listed.
 */
#include "Subsystem/Game/ScreenView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(ScreenView) {
    type.Field("_type", &ScreenView::_type);
}

DESCRIBE(SocialView) {}

}  // namespace Fernhollow
