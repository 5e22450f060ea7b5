/*
 * Puts the listed parts away when the first window opens and brings them back when none is showing
 * any more.
 */
#include "Subsystem/UI/HiddenUnderWindows.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void HiddenUnderWindows::Construct(UIManager& uiManager) {
    _uiManager = uiManager;
    // Removing the handlers first keeps a repeated Construct from binding Follow twice.
    uiManager.OnWindowOpened.RemoveAll(this);
    uiManager.OnWindowClosed.RemoveAll(this);
    uiManager.OnWindowOpened.Add(this, &HiddenUnderWindows::Follow);
    uiManager.OnWindowClosed.Add(this, &HiddenUnderWindows::Follow);
}

void HiddenUnderWindows::Follow(UIWindow&) {
    const bool covered = _uiManager->IsSomeWindowShowing();
    // Only a change goes further. A second window opening over the first finds true already
    // stored, and closing one of the two changes nothing either.
    if (covered == std::exchange(_isCovered, covered)) return;
    if (!covered) return _putAway.BringBack();
    for (const auto& part : parts) _putAway.PutAway(part);
}

DESCRIBE(HiddenUnderWindows) {
    type.Field("parts", &HiddenUnderWindows::parts);
}

}  // namespace Fernhollow
