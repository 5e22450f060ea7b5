#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

/// The small mark on a button that says something waits behind it. A subclass works out the text and says when it may
/// have changed; this shows, changes and hides the badge.
class BaseNotificationBadge : public Component {
public:
    /// Its object is what is shown and hidden, so neither the badge nor its animators may sit on or below that.
    Weak<Image> BackImage;
    Weak<Label> Text;
    /// Each may be left out.
    Weak<TweenAnimator> ShowAnimator;
    Weak<TweenAnimator> HideAnimator;
    Weak<TweenAnimator> IdleAnimator;
    Weak<TweenAnimator> ValueAnimator;

    /// The text to show; empty for no badge.
    virtual std::string Value() const = 0;
    /// Reads `Value` and animates the difference, if there is one.
    virtual void UpdateValue();

protected:
    /// Called shortly after each enabling, to have every relevant change call `UpdateValue`.
    virtual void Subscribe() = 0;
    /// Can come twice, and without a `Subscribe` before it.
    virtual void UnSubscribe() = 0;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override { StopListening(); }
    void WhenDestroyed() override { StopListening(); }

    virtual void StopAnimations();
    virtual void HandleHide();
    virtual void HandleShow();
    /// The text changes when the value animation ends.
    virtual void HandleValueChange(const std::string& value);

    SceneObject& BackGO() const { return BackImage->GetObject(); }

private:
    Task<> ListenSoon();
    void StopListening();

    bool _isShowed = false;
    std::string _currentValue;
    Task<> _delay;
};

}  // namespace Fernhollow
