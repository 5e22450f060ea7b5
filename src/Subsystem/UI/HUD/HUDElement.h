#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Button;
}

namespace Fernhollow {

class TweenAnimator;
class UICanvasLayer;

/// A piece of the HUD that animates in and out. Until an animation completes it counts as being in its old state.
class HUDElement final : public Component {
public:
    /// Gives the seconds that the change takes: 0 when there is none to make.
    float SetShowState(bool show);
    void SetInteractionState(bool interactive);
    void AnimationComplete() { _animate = false; }
    /// Where flying rewards aim.
    SceneObject& GetTarget() const;
    bool IsShowing() const { return _isShowing; }

    Event<> OnInteract;
    /// When a hide starts.
    Event<> OnHide;

    Weak<UICanvasLayer> canvasLayer;
    /// Optional, as is the target.
    Weak<Button> interaction;
    Weak<SceneObject> collectTarget;
    bool includeWrap = false;
    Weak<TweenAnimator> showAnimation;
    Weak<TweenAnimator> hideAnimation;

private:
    void WhenWoken() override;
    void Settle(bool showing);
    TweenAnimator& AnimationTo(bool show) const;

    bool _isShowing = false;
    bool _animate = false;
};

}  // namespace Fernhollow
