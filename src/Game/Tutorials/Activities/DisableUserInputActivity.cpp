/*
 * Turns off the kinds of input that the settings name when the step starts, and gives them back
 * when it ends. Selectables and scrolls go through the hold, which remembers their earlier state,
 * while the drag controller's two switches are written directly.
 */
#include "Game/Tutorials/Activities/DisableUserInputActivity.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeView/Input/MergeDragController.h"

namespace Fernhollow {

void DisableUserInputActivity::Start() {
    const auto settings = GetSettings<DisableUserInputActivitySettings>();
    if (settings->DisableSelectables) _hold.DisableSelectables();
    if (settings->DisableScrolls) _hold.DisableScrolls();
    if (settings->DisableMergeItems) _drag.Interactive = false;
    if (settings->DisableDragController) _drag.SetActive(false);
}

void DisableUserInputActivity::End() {
    const auto settings = GetSettings<DisableUserInputActivitySettings>();
    // This needs no flags, since the hold goes through only what it took itself.
    _hold.Restore();
    // The flags are those that Start went by, so a step that left the drag controller alone
    // doesn't switch it on here.
    if (settings->DisableMergeItems) _drag.Interactive = true;
    if (settings->DisableDragController) _drag.SetActive(true);
}

DESCRIBE(DisableUserInputActivity) {}
DESCRIBE(DisableUserInputActivitySettings) {
    using Settings = DisableUserInputActivitySettings;
    type.Field("DisableSelectables", &Settings::DisableSelectables)
        .Field("DisableScrolls", &Settings::DisableScrolls)
        .Field("DisableMergeItems", &Settings::DisableMergeItems)
        .Field("DisableDragController", &Settings::DisableDragController);
}

}  // namespace Fernhollow
