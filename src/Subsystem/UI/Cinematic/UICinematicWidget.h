#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow::Engine {
class CanvasGroup;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class LocalizedText;

/// What a cinematic puts on the screen: an overlay, a hint that it can be skipped, and a black screen with a caption.
class UICinematicWidget final : public Component {
public:
    void SetCinematicFade(bool fade);
    void DoCinematicFade(bool fade);
    void ShowSkip(bool show, bool instant);
    void ShowBlackScreen(const Term& term, bool instant);
    void HideBlackScreen();
    float BlackScreenFadeDuration() const { return blackScreenFadeDuration + blackScreenTextFadeDuration; }

    Weak<CanvasGroup> cinamaticGroup;
    float cinematicFadeDuration = 0;
    Term skipTitle;
    Weak<Label> skipText;
    Weak<LocalizedText> skipLocalize;
    float skipFadeDuration = 0.4f;
    Weak<CanvasGroup> blackScreenGroup;
    Weak<Label> blackScreenText;
    Weak<LocalizedText> blackScreenLocalize;
    float blackScreenFadeDuration = 0;
    float blackScreenTextFadeDuration = 0;

private:
    void WhenWoken() override;

    /// Each is killed by the next change, or a fade out would switch off what has just been shown again.
    Tween _overlayFade;
    Tween _skipFade;
    Tween _blackFade;
};

}  // namespace Fernhollow
