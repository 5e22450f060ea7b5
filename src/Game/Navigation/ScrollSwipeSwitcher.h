#pragma once

#include "Engine/Input/InputAction.h"
#include "Submodule/MergeView/Board/PointChecker.h"

namespace Fernhollow {

class UIBlocker;
class UIManager;

/// Reports a quick sideways swipe that begins in its rectangle, unless a window or the blocker is in the way.
class ScrollSwipeSwitcher final : public PointChecker {
public:
    void Construct(UIBlocker& uiBlocker, UIManager& uiManager);

    /// The finger moved right, asking for the page on the left.
    Event<> ScrollToLeft;
    Event<> ScrollToRight;

private:
    friend Description<ScrollSwipeSwitcher>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnActiveChange(bool blockerActive) { _blockerActive = blockerActive; }
    void OnClickStarted();
    void OnClickPerformed() { _performed = true; }
    void OnClickCanceled() { DetectSwipe(_position->ReadPosition()); }
    void DetectSwipe(Vec2 endPosition);

    /// In screen pixels.
    float _minSwipeDistance = 20;
    Ref<InputAction> _press = New<InputAction>("Press", InputControl::Press);
    Ref<InputAction> _position = New<InputAction>("Position", InputControl::Position);

    Weak<UIBlocker> _uiBlocker;
    Weak<UIManager> _uiManager;
    Vec2 _startPosition{0};
    bool _performed = false;
    bool _blockerActive = false;
};

}  // namespace Fernhollow
