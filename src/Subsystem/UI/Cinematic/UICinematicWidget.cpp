/*
 * Drives the overlay, the skip hint and the black screen of a cinematic, each with a fade of its
 * own. A new change kills the running fade of the same part before it starts another, so the parts
 * can overlap without disturbing each other. Objects are switched on before they fade in, and the
 * overlay and black screen are switched off after they have faded out.
 */
#include "Subsystem/UI/Cinematic/UICinematicWidget.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/GraphicTweens.h"
#include "Engine/Tween/Sequence.h"
#include "Subsystem/Localize/LocalizedText.h"

namespace Fernhollow {

void UICinematicWidget::SetCinematicFade(bool fade) {
    _overlayFade.Kill();
    skipText->GetObject().SetActive(false);
    cinamaticGroup->SetAlpha(fade ? 1 : 0);
    cinamaticGroup->GetObject().SetActive(fade);
}

void UICinematicWidget::DoCinematicFade(bool fade) {
    _overlayFade.Kill();
    // The hint goes off in both directions, so ShowSkip has to be called after the overlay fade
    // has been started.
    skipText->GetObject().SetActive(false);
    if (fade) cinamaticGroup->GetObject().SetActive(true);
    _overlayFade = TweenAlpha(*cinamaticGroup, fade ? 1 : 0, cinematicFadeDuration);
    if (!fade) _overlayFade.OnComplete(this, [this] { cinamaticGroup->GetObject().SetActive(false); });
}

void UICinematicWidget::ShowSkip(bool show, bool instant) {
    _skipFade.Kill();
    skipText->GetObject().SetActive(show);
    _skipFade = TweenAlpha(*skipText, show ? 1 : 0, skipFadeDuration);
    // Completing the tween jumps to its final alpha, so the instant case shares the normal path.
    if (instant) _skipFade.Complete();
}

void UICinematicWidget::ShowBlackScreen(const Term& term, bool instant) {
    _blackFade.Kill();
    // Set before the fade starts, so the caption does not appear with its previous text.
    blackScreenLocalize->SetTerm(term);
    blackScreenGroup->GetObject().SetActive(true);
    // The caption waits for the screen to be black. As the two run in turn, durations of 0.5 and
    // 0.3 take 0.8 in total, the sum that BlackScreenFadeDuration returns.
    _blackFade = Sequence::Create()
                     .Append(TweenAlpha(*blackScreenGroup, 1, blackScreenFadeDuration))
                     .Append(TweenAlpha(*blackScreenText, 1, blackScreenTextFadeDuration));
    if (instant) _blackFade.Complete();
}

void UICinematicWidget::HideBlackScreen() {
    _blackFade.Kill();
    // The reverse order: the caption leaves while the screen is still black.
    _blackFade = Sequence::Create()
                     .Append(TweenAlpha(*blackScreenText, 0, blackScreenTextFadeDuration))
                     .Append(TweenAlpha(*blackScreenGroup, 0, blackScreenFadeDuration))
                     .OnComplete(this, [this] { blackScreenGroup->GetObject().SetActive(false); });
}

void UICinematicWidget::WhenWoken() {
    SetCinematicFade(false);
    blackScreenGroup->SetAlpha(0);
    blackScreenGroup->GetObject().SetActive(false);
    // The caption has its own alpha apart from the group's, and starts at 0 so that its later fade
    // in can be seen.
    blackScreenText->SetColor(Color::White().WithAlpha(0));
    skipLocalize->SetTerm(skipTitle);
    ShowSkip(false, true);
}

DESCRIBE(UICinematicWidget) {
    type.Field("cinamaticGroup", &UICinematicWidget::cinamaticGroup)
        .Field("cinematicFadeDuration", &UICinematicWidget::cinematicFadeDuration)
        .Field("skipTitle", &UICinematicWidget::skipTitle)
        .Field("skipText", &UICinematicWidget::skipText)
        .Field("skipLocalize", &UICinematicWidget::skipLocalize)
        .Field("skipFadeDuration", &UICinematicWidget::skipFadeDuration)
        .Field("blackScreenGroup", &UICinematicWidget::blackScreenGroup)
        .Field("blackScreenText", &UICinematicWidget::blackScreenText)
        .Field("blackScreenLocalize", &UICinematicWidget::blackScreenLocalize)
        .Field("blackScreenFadeDuration", &UICinematicWidget::blackScreenFadeDuration)
        .Field("blackScreenTextFadeDuration", &UICinematicWidget::blackScreenTextFadeDuration);
}

}  // namespace Fernhollow
