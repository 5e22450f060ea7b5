#include "Game/Dialogs/CloseOnceOnTop.h"

#include "Engine/Async/Wait.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

Task<> CloseOnceOnTop(UIWindow& window, Weak<UIManager> manager) {
    // The window is captured by reference and must outlive the wait.
    co_await Until([&window, manager] { return manager->activeWindow() == &window || !window.isShowing; });
    if (!window.isShowing) co_return;
    // Finishes a show animation that may still be running, so that closing doesn't start halfway
    // through it.
    if (window.showTweenAnimation) window.showTweenAnimation->sequence.Complete();
    window.HandleClose();
}

}  // namespace Fernhollow
