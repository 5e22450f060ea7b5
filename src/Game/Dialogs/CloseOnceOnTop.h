#pragma once

#include "Engine/Async/Task.h"

namespace Fernhollow {

class UIManager;
class UIWindow;

/// Closes a window that has nothing to show as soon as the manager has it on top, since only the top window can close:
/// one opened above it first must not leave it open for good. Nothing happens when it hides by other means first.
Task<> CloseOnceOnTop(UIWindow& window, Weak<UIManager> manager);

}  // namespace Fernhollow
