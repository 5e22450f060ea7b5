/*
 * Drops drag events while the described flag is off, and leaves everything else to the base view.
 */
#include "Subsystem/ScrollFocus/CustomScrollRect.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void CustomScrollRect::OnDrag(const PointerEvent& event) {
    if (_dragging) ScrollView::OnDrag(event);
}

DESCRIBE(CustomScrollRect) {
    type.Field("_dragging", &CustomScrollRect::_dragging);
}

}  // namespace Fernhollow
