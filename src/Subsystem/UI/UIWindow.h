#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Subsystem/UI/HUD/HUDType.h"
#include "Subsystem/UI/IUIBlocker.h"
#include "Subsystem/UI/PutAwayParts.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow::Engine {
class Animator;
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class TweenAnimator;
class UICanvasLayer;
class ViewModelContainer;

enum class WindowAnimationType { None = 0, TweenAnimator = 1, EngineAnimator = 2 };

/// The base of every window. `UIManager` makes one of each type and drives it; closing only hides its panel. It holds
/// the input blocker while it animates.
class UIWindow : public Component {
public:
    void Construct(UIManager& uiManager, IUIBlocker& uiBlocker);
    /// The manager's first call: makes this the window of that type, hidden and ready for a model.
    void Adopt(const MultiEnum& windowType);

    /// What the close buttons do.
    virtual void HandleClose() { _uiManager->Hide(type); }
    virtual void SetModel(IModel* model);
    virtual void Show();
    /// `instant` skips an animator's clip, but not a tween.
    virtual void Hide(bool instant);
    /// The ends of the two animations.
    virtual void InvokeShow();
    virtual void InvokeHide();
    /// While another window lies over this one, its `hiddenWhileCovered` are put away.
    void SetCovered(bool covered);

    bool IsTweenAnimator() const { return animationType == WindowAnimationType::TweenAnimator; }
    bool IsEngineAnimator() const { return animationType == WindowAnimationType::EngineAnimator; }
    /// What a designer may choose for the two clip names.
    std::optional<std::vector<std::string>> AvailableAnimations() const;

    /// Each is raised when its animation has finished.
    Event<> OnShow;
    Event<> OnHide;

    MultiEnum type;
    /// The bound views that receive the model; optional.
    Weak<ViewModelContainer> root;
    Weak<UICanvasLayer> canvasLayer;
    Weak<SceneObject> rootPanel;
    std::vector<Weak<Button>> closeButtons;
    /// What is put away while another window lies over this one: its ribbon and close button, say, which would sit
    /// just above that window's own and read as a second set of them. A part that the window has switched off for
    /// reasons of its own stays off.
    std::vector<Weak<SceneObject>> hiddenWhileCovered;
    WindowAnimationType animationType = WindowAnimationType::None;
    Weak<TweenAnimator> showTweenAnimation;
    Weak<TweenAnimator> hideTweenAnimation;
    Weak<Animator> animator;
    std::string showAnimation;
    std::string hideAnimation;
    /// What stays of the HUD while this window is on top.
    HUDType hudState = HUDType::None;

    /// From `Show` until the hide has finished.
    bool isShowing = false;
    bool isHiding = false;

protected:
    /// An override calls this too.
    void WhenStarted() override;

    Weak<UIManager> _uiManager;
    Weak<IUIBlocker> _uiBlocker;

private:
    void InitRoot();
    void EnableCloseButtons(bool enabled);
    void Animate(TweenAnimator* tween, const std::string& clip, void (UIWindow::*finish)());

    PutAwayParts _putAway;

    bool _isRootReady = false;
};

}  // namespace Fernhollow
