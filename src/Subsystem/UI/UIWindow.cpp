/*
 * Runs one window through its showing and hiding. `Show` and `Hide` set the state and hand over to
 * `Animate`, which takes the input blocker and plays a tween, a clip or nothing. Whichever it is,
 * the end is `InvokeShow` or `InvokeHide`, which releases the blocker and raises the event.
 * `Adopt` has to come before the first `Show`, since it prepares the root and sets the type that
 * `HandleClose` passes on.
 */
#include "Subsystem/UI/UIWindow.h"

#include <utility>

#include "Architecture/Utils/AnimatorUtils.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/MVVM/ViewModelContainer.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/UICanvasLayer.h"

namespace Fernhollow {

void UIWindow::Construct(UIManager& uiManager, IUIBlocker& uiBlocker) {
    _uiManager = uiManager;
    _uiBlocker = uiBlocker;
}

void UIWindow::Adopt(const MultiEnum& windowType) {
    type = windowType;
    GetObject().Name = type.ToString();
    InitRoot();
    rootPanel->SetActive(false);
}

void UIWindow::SetModel(IModel* model) {
    if (root) root->SetModel(model);
}

void UIWindow::Show() {
    // Finishes a hide that is still running, so that its blocker is released and `OnHide` is
    // raised before the new showing begins.
    if (isHiding) InvokeHide();
    isShowing = true;
    rootPanel->SetActive(true);
    EnableCloseButtons(true);
    Animate(showTweenAnimation, showAnimation, &UIWindow::InvokeShow);
}

void UIWindow::SetCovered(bool covered) {
    if (!covered) return _putAway.BringBack();
    for (const auto& part : hiddenWhileCovered) _putAway.PutAway(part);
}

void UIWindow::Hide(bool instant) {
    isHiding = true;
    EnableCloseButtons(false);
    // An empty clip name makes `Animate` pass over the animator and finish at once.
    Animate(hideTweenAnimation, instant ? "" : hideAnimation, &UIWindow::InvokeHide);
}

void UIWindow::Animate(TweenAnimator* tween, const std::string& clip, void (UIWindow::*finish)()) {
    // Taken even when there is nothing to play, because both finishing methods release it. A
    // window set to tween but given none ends in the last branch.
    _uiBlocker->AddBlocker(*this);
    if (IsTweenAnimator() && tween) {
        // Subscribed for this run only. The finishing method removes itself, or the next run would
        // call it twice.
        tween->OnComplete.Add(this, finish);
        tween->Play();
    } else if (IsEngineAnimator() && animator && !clip.empty()) {
        // The clip may outlast the window, so the callback holds it weakly and does nothing once
        // it is gone.
        AnimatorUtils::PlayRoutine(*animator, clip, [window = Weak<UIWindow>(this), finish] {
            if (window) (window.Get()->*finish)();
        });
    } else {
        (this->*finish)();
    }
}

void UIWindow::InvokeShow() {
    if (showTweenAnimation) showTweenAnimation->OnComplete.Remove(this, &UIWindow::InvokeShow);
    _uiBlocker->RemoveBlocker(*this);
    OnShow();
}

void UIWindow::InvokeHide() {
    // Both flags are cleared before `OnHide`, whose listener in `UIManager` may open this same
    // window again and would be refused while `isShowing` is true.
    isShowing = false;
    isHiding = false;
    _uiBlocker->RemoveBlocker(*this);
    rootPanel->SetActive(false);
    canvasLayer->Reset();
    if (hideTweenAnimation) {
        hideTweenAnimation->OnComplete.Remove(this, &UIWindow::InvokeHide);
        // When `Show` has cut the hide short, it must not go on fading the panel.
        hideTweenAnimation->sequence.Pause();
    }
    OnHide();
}

std::optional<std::vector<std::string>> UIWindow::AvailableAnimations() const {
    return AnimatorUtils::GetAvailableAnimations(animator, true);
}

void UIWindow::WhenStarted() {
    InitRoot();
    for (const auto& button : closeButtons) button->OnClick.Add(this, &UIWindow::HandleClose);
}

void UIWindow::InitRoot() {
    // Called from both `Adopt` and `WhenStarted`, and whichever comes first does the work. Without
    // a root the flag stays unset.
    if (root && !std::exchange(_isRootReady, true)) root->Init();
}

void UIWindow::EnableCloseButtons(bool enabled) {
    for (const auto& button : closeButtons) button->SetEnabled(enabled);
}

DESCRIBE(WindowAnimationType) {
    type.Value("None", WindowAnimationType::None)
        .Value("TweenAnimator", WindowAnimationType::TweenAnimator)
        .Value("EngineAnimator", WindowAnimationType::EngineAnimator);
}

DESCRIBE(UIWindow) {
    type.Field("type", &UIWindow::type)
        .Field("root", &UIWindow::root)
        .Field("canvasLayer", &UIWindow::canvasLayer)
        .Field("rootPanel", &UIWindow::rootPanel)
        .Field("closeButtons", &UIWindow::closeButtons)
        .Field("hiddenWhileCovered", &UIWindow::hiddenWhileCovered)
        .Field("animationType", &UIWindow::animationType)
        .Field("showTweenAnimation", &UIWindow::showTweenAnimation)
        .Field("hideTweenAnimation", &UIWindow::hideTweenAnimation)
        .Field("animator", &UIWindow::animator)
        .Field("showAnimation", &UIWindow::showAnimation)
        .Field("hideAnimation", &UIWindow::hideAnimation)
        .Field("hudState", &UIWindow::hudState);
}

}  // namespace Fernhollow
