#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Widgets/Controls/Toggle.h"

namespace Fernhollow {

class TweenAnimator;

/// A switch of the settings, with an animation for each way. It hears its toggle only while it is enabled.
class SettingsToggle final : public Component {
public:
    bool IsOn() const { return Toggle->IsOn(); }
    void SetIsOn(bool on) { Toggle->SetIsOn(on); }

    Event<bool> OnValueChanged;
    Weak<Engine::Toggle> Toggle;

private:
    friend Description<SettingsToggle>;

    void WhenEnabled() override { Toggle->OnValueChanged.Add(this, &SettingsToggle::HandleChange); }
    void WhenDisabled() override;
    void HandleChange(bool on);

    Weak<TweenAnimator> _onTween;
    Weak<TweenAnimator> _offTween;
};

}  // namespace Fernhollow
