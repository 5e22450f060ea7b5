/*
 * Sets the target's active state at each refresh from ShouldShow, which subclasses can override to
 * change the rule.
 */
#include "Subsystem/MVVM/Widgets/Visibility/ViewModelShow.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelShow::Refresh() {
    ViewModel::Refresh();
    OrOwn(target).SetActive(ShouldShow());
}

DESCRIBE(ViewModelShow) {
    type.Field("inverse", &ViewModelShow::inverse).Field("target", &ViewModelShow::target);
}

}  // namespace Fernhollow
