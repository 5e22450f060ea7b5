#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Popup/IMessageWidget.h"

namespace Fernhollow::Engine {
class Label;
}

namespace Fernhollow {

class LocalizedText;
class PopUpManager;
class TweenAnimator;

/// The toast. Its animation is authored to last one second, and is stretched to the time asked for.
class PopUpMessageWidget final : public Component, public IMessageWidget {
public:
    void Construct(PopUpManager& popUpManager);
    void Show(const std::string& term, float duration, std::function<void()> onComplete, Vec2 worldPos) override;

    Weak<TweenAnimator> animator;
    Weak<LocalizedText> message;
    Weak<Label> messageText;

private:
    void WhenWoken() override;
    void HandleComplete();

    /// The nearest canvas, which the toast stays inside.
    Weak<SceneObject> _parentRt;
    std::function<void()> _onComplete;
};

}  // namespace Fernhollow
