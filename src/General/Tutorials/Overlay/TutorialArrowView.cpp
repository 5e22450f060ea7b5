/*
 * Places the hand at a target and plays the animation that the settings choose. `Aim` must store
 * the settings and targets first, since placing, dragging and stopping all read them. A tapping or
 * pointing hand stays at the first target and is moved by `CheckTargets`, while a drag runs a
 * sequence that starts itself again on completion. `Hide` stops the motion but keeps the targets;
 * `ResetToDefault` also drops them and undoes the flip.
 */
#include "General/Tutorials/Overlay/TutorialArrowView.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Tween/Tweens.h"
#include "General/Tutorials/Activities/TutorialViewActivitySettings.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void TutorialArrowView::ShowArrowIfNeed(const TutorialViewActivitySettings& settings, SceneObject& first,
                                        SceneObject* second) {
    if (!settings.NeedArrow) return;
    Aim(settings, first, second);
    if (settings.ArrowSprite) ArrowImage->SetSprite(settings.ArrowSprite);
    SetFlip(settings.FlipArrowH, settings.FlipArrowV);
    GetObject().SetPosition(PlaceAt(*_first));
    GetObject().SetRotation(settings.ArrowRotation);

    switch (settings.ArrowAction) {
        case ArrowAction::Tap: return TapAnimation->Play();
        case ArrowAction::Point: return PointAnimation->Play();
        case ArrowAction::Drag: return PlayDrag();
    }
}

void TutorialArrowView::Hide() {
    StopAnimation();
    GetObject().SetActive(false);
}

void TutorialArrowView::ResetToDefault() {
    Hide();
    TutorialPointerView::ResetToDefault();
    SetFlip(false, false);
}

void TutorialArrowView::CheckTargets() {
    // With a second target the drag sequence moves the hand, so polling must not set its position
    // as well.
    if (!_second && _first->CheckPosition()) GetObject().SetPosition(PlaceAt(*_first));
}

Vec2 TutorialArrowView::PlaceAt(const TutorialTarget& target) const {
    return Shifted(target.PositionOnTutorialCanvas(), _settings->ArrowOffset);
}

void TutorialArrowView::PlayDrag() {
    if (!_second) {
        Log::Error("TutorialArrowView second target for drag not set");
        // `Aim` has already switched the object on, so it has to be switched off again.
        GetObject().SetActive(false);
        return;
    }
    _dragSequence.Kill();
    BeginDragAnimation->RebuildSequence();
    EndDragAnimation->RebuildSequence();

    // Only the refresh matters here, not the result: each pass runs between the places where the
    // targets are now.
    _first->CheckPosition();
    _second->CheckPosition();
    GetObject().SetPosition(PlaceAt(*_first));
    _dragSequence =
        Sequence::Create()
            .Append(BeginDragAnimation->sequence)
            .Append(TweenPosition(GetObject(), PlaceAt(*_second), DragAnimationTime).SetEase(Ease::InOutSine))
            .Append(EndDragAnimation->sequence);
    // Completion calls this method again, which keeps the drag looping until `_dragSequence` is
    // killed.
    _dragSequence.SetTarget(*this).OnComplete(this, &TutorialArrowView::PlayDrag);
}

void TutorialArrowView::StopAnimation() {
    // Nothing has been aimed yet, so there is no animation to stop. This happens when the view is
    // reset before its first use.
    if (!_settings) return;
    if (_settings->ArrowAction == ArrowAction::Tap) TapAnimation->Stop();
    if (_settings->ArrowAction == ArrowAction::Point) PointAnimation->Stop();
    _dragSequence.Kill();
    // A drag may have been stopped while the hand was faded or pressed.
    ArrowImage->SetColor(Color{1, 1, 1, 1});
    ArrowImage->GetObject().SetScale(1);
}

void TutorialArrowView::SetFlip(bool horizontal, bool vertical) {
    ArrowImage->SetMirrorX(horizontal);
    ArrowImage->SetMirrorY(vertical);
}

DESCRIBE(TutorialArrowView) {
    using View = TutorialArrowView;
    type.Field("ArrowImage", &View::ArrowImage)
        .Field("TapAnimation", &View::TapAnimation)
        .Field("PointAnimation", &View::PointAnimation)
        .Field("BeginDragAnimation", &View::BeginDragAnimation)
        .Field("EndDragAnimation", &View::EndDragAnimation)
        .Field("DragAnimationTime", &View::DragAnimationTime);
}

}  // namespace Fernhollow
