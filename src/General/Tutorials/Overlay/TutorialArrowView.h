#pragma once

#include "Engine/Tween/Sequence.h"
#include "General/Tutorials/Overlay/TutorialPointerView.h"

namespace Fernhollow {

namespace Engine {
class Image;
}
class TweenAnimator;

/// The hand that taps, points, or drags from one target to another.
class TutorialArrowView final : public TutorialPointerView {
public:
    void ShowArrowIfNeed(const TutorialViewActivitySettings& settings, SceneObject& first, SceneObject* second);
    void Hide();
    void ResetToDefault() override;

    Weak<Image> ArrowImage;
    Weak<TweenAnimator> TapAnimation;
    Weak<TweenAnimator> PointAnimation;
    Weak<TweenAnimator> BeginDragAnimation;
    Weak<TweenAnimator> EndDragAnimation;
    /// Seconds from the first target to the second.
    float DragAnimationTime = 0.8f;

private:
    void CheckTargets() override;
    Vec2 PlaceAt(const TutorialTarget& target) const;
    void PlayDrag();
    void StopAnimation();
    void SetFlip(bool horizontal, bool vertical);

    Sequence _dragSequence;
};

}  // namespace Fernhollow
