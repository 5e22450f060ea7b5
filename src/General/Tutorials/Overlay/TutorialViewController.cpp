/*
 * Puts one tutorial view on the screen at a time and takes it down again. Each way of showing runs
 * BeginShow, which clears whatever the last view left, then places the hole and the arrow if there
 * are targets, and ends in FinishShow. The delayed parts, the bubble and the help text, run as
 * routines that Reset stops. Hide clears the activity at once but may leave Reset to the end of
 * the hide animation, so a null activity means hidden or on the way out.
 */
#include "General/Tutorials/Overlay/TutorialViewController.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/System/Time/Time.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Tutorials/Activities/TutorialViewActivity.h"
#include "General/Tutorials/Overlay/TutorialArrowView.h"
#include "General/Tutorials/Overlay/TutorialHoleView.h"
#include "General/Tutorials/Overlay/TutorialTextTooltip.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void TutorialViewController::WhenWoken() {
    Root->SetActive(false);
    // The place is noted before a bubble can take the help text, so that BringHelpTextHome can
    // restore both the parent and the order among siblings.
    _helpTextHome = HelpText->Parent();
    _helpTextIndex = HelpText->SiblingIndex();
    Button->OnClick.Add(this, &TutorialViewController::OnClick);
}

void TutorialViewController::Show(TutorialViewActivity& activity) {
    BeginShow(activity);
    FinishShow();
}

void TutorialViewController::Show(TutorialViewActivity& activity, SceneObject& first, SceneObject* second) {
    BeginShow(activity);
    HoleView->ShowHoleIfNeed(*_settings, first, second);
    ArrowView->ShowArrowIfNeed(*_settings, first, second);
    FinishShow();
}

void TutorialViewController::ShowStaticAndDynamicTargets(TutorialViewActivity& activity, SceneObject& staticTarget,
                                                         SceneObject& first, SceneObject* second) {
    BeginShow(activity);
    // The hole stays with the static target, while the arrow follows the dynamic ones and can be
    // moved later by RetargetDynamicTargets.
    HoleView->ShowHoleIfNeed(*_settings, staticTarget, nullptr);
    ArrowView->ShowArrowIfNeed(*_settings, first, second);
    FinishShow();
}

void TutorialViewController::RetargetDynamicTargets(SceneObject* first, SceneObject* second) {
    // Moves the arrow alone. Without a first target, or once Hide has cleared the activity, the
    // call is ignored.
    if (first && _activity) ArrowView->ShowArrowIfNeed(*_settings, *first, second);
}

void TutorialViewController::BeginShow(TutorialViewActivity& activity) {
    _activity = activity;
    // Kept after the activity is cleared, since Hide still reads InstantHide from it.
    _settings = activity.GetSettings<TutorialViewActivitySettings>();
    // Stopping an animation shows its start values, so it comes before the reset.
    if (HideAnimation) HideAnimation->Stop();
    Reset();

    Root->SetActive(true);
    if (ShowsInstantly()) {
        // Reset has just set the alpha to 0, so with no animation to raise it the view would stay
        // invisible.
        CanvasGroup->SetAlpha(1);
    } else {
        ShowAnimation->Play();
    }
    Fade->SetActive(_settings->NeedFade);
    if (_settings->ContinueByAnyClick) AwaitAnyClick();
}

void TutorialViewController::FinishShow() {
    if (_settings->NeedTooltip) ShowTooltip();
    // Does not wait for the bubble, which may still be in its delay when listeners hear of the
    // show.
    OnShow();
}

void TutorialViewController::AwaitAnyClick() {
    // Left empty when there is nothing to ignore, and OnClick then takes the first click at once.
    if (_settings->IgnoreInitialClickTime > 0) _showTime = Time::Unscaled();
    Selectable->raycastTarget = true;
    Button->SetEnabled(true);
    if (_settings->NeedHelpText) ShowHelpTextLater();
}

Routine TutorialViewController::ShowHelpTextLater() {
    co_await Seconds(HelpTextShowDelay);
    // At the foot of the bubble it can cover neither what the lesson points at nor the screen's own words.
    if (_settings->NeedTooltip) HelpText->SetParent(&ShownTooltip(), false);
    HelpText->SetActive(true);
    HelpTextAnimation->Play();
}

// Must choose by the same setting as ShowTooltip, or the help text would be put on the bubble that
// is switched off.
SceneObject& TutorialViewController::ShownTooltip() const {
    if (_settings->TooltipAvatar) return AvatarTextTooltip->GetObject();
    return TextTooltip->GetObject();
}

void TutorialViewController::HideHelpText() {
    HelpTextAnimation->Stop();
    HelpText->SetActive(false);
}

/// A bubble that is switched off would hide it from a later step that shows none.
void TutorialViewController::BringHelpTextHome() {
    // Does nothing if the text is already at home, so Reset can call it every time.
    if (!_helpTextHome || HelpText->Parent() == _helpTextHome.Get()) return;
    HelpText->SetParent(_helpTextHome, false);
    HelpText->SetSiblingIndex(_helpTextIndex);
}

Routine TutorialViewController::ShowTooltip() {
    // The bubble comes halfway through the show animation: one of 0.4 seconds delays it by 0.2.
    if (!ShowsInstantly()) co_await Seconds(ShowAnimation->Duration() / 2);
    SceneObject* anchor = TooltipAnchors.At(_settings->TooltipPosition);
    if (_settings->TooltipAvatar) {
        AvatarTextTooltip->GetObject().SetParent(anchor, false);
        AvatarTextTooltip->ShowText(*_settings->TooltipAvatar, _settings->TooltipText);
    } else {
        TextTooltip->GetObject().SetParent(anchor, false);
        TextTooltip->ShowText(_settings->TooltipText);
    }
}

void TutorialViewController::AddTemplatesToView(const std::vector<Ref<SceneObject>>& templates) {
    Mount(templates, *TemplateMountRoot);
}

void TutorialViewController::AddHolesToView(const std::vector<Ref<SceneObject>>& templates) {
    Mount(templates, *HolesMountRoot);
}

void TutorialViewController::Mount(const std::vector<Ref<SceneObject>>& templates, SceneObject& parent) {
    // The copies last until the next Reset. BeginShow resets too, so templates have to be added
    // after Show, not before it.
    for (const auto& original : templates) _mounted.emplace_back(Instantiate(*original, &parent));
}

void TutorialViewController::OnClick() {
    if (!_activity) return;
    // With 0.5 seconds to ignore and a view shown at 10.0, a click at 10.5 is still dropped and
    // one at 10.6 counts.
    if (_showTime && Time::Unscaled() - *_showTime <= _settings->IgnoreInitialClickTime) return;
    // The view is made quiet before the activity completes. If completion leads straight to
    // another Show, the button and arrow of that new view are left alone.
    Button->SetEnabled(false);
    ArrowView->Hide();
    HideHelpText();
    _activity->CompleteActivity();
    OnClickPerformed();
}

void TutorialViewController::Hide() {
    if (!_activity) return;
    // Cleared first, so a second Hide, or a click during the hide animation, returns early.
    _activity = nullptr;
    if (ShowAnimation) ShowAnimation->Stop();
    if (_settings->InstantHide || !HideAnimation) {
        Reset();
    } else {
        // Reset also removes this handler, so it does not pile up over repeated hides.
        HideAnimation->OnComplete.Add(this, &TutorialViewController::Reset);
        HideAnimation->Play();
    }
    OnHide();
}

void TutorialViewController::Reset() {
    // Otherwise a help text or bubble still waiting out its delay would appear over the next view
    // or after the hide.
    StopAllRoutines(*this);
    if (HideAnimation) HideAnimation->OnComplete.RemoveAll(this);
    HideHelpText();
    BringHelpTextHome();
    TextTooltip->Stop();
    AvatarTextTooltip->Stop();
    Selectable->raycastTarget = false;
    Button->SetEnabled(false);
    CanvasGroup->SetAlpha(0);
    Root->SetActive(false);
    Fade->SetActive(false);
    HoleView->ResetToDefault();
    ArrowView->ResetToDefault();
    // The list is emptied before the copies go, and a copy that has already been destroyed
    // elsewhere is passed over.
    for (SceneObject* copy : std::exchange(_mounted, {})) {
        if (copy) copy->Destroy();
    }
    _showTime.reset();
}

DESCRIBE(TutorialViewController) {
    using View = TutorialViewController;
    type.Field("ShowAnimation", &View::ShowAnimation).Field("HideAnimation", &View::HideAnimation);
    type.Field("Root", &View::Root).Field("Fade", &View::Fade).Field("CanvasGroup", &View::CanvasGroup);
    type.Field("Selectable", &View::Selectable).Field("Button", &View::Button);
    type.Field("HoleView", &View::HoleView).Field("ArrowView", &View::ArrowView);
    type.Field("HelpText", &View::HelpText)
        .Field("HelpTextAnimation", &View::HelpTextAnimation)
        .Field("HelpTextShowDelay", &View::HelpTextShowDelay);
    type.Field("TooltipAnchors", &View::TooltipAnchors)
        .Field("TextTooltip", &View::TextTooltip)
        .Field("AvatarTextTooltip", &View::AvatarTextTooltip);
    type.Field("TemplateMountRoot", &View::TemplateMountRoot).Field("HolesMountRoot", &View::HolesMountRoot);
}

}  // namespace Fernhollow
