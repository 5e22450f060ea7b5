/*
 * Scrolls a row to a card, either at once or by setting the scroll position again on each tick of
 * a tween. `_focusedQuestView` is held while a focus runs and cleared when it completes or is
 * stopped. A request for another card ends the running focus where it stands and starts its own.
 */
#include "Game/Quests/Row/QuestViewSmoothFocusController.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Game/Quests/Card/MergeQuestView.h"
#include "Subsystem/ScrollFocus/ScrollRectFocusExtensions.h"

namespace Fernhollow {

void QuestViewSmoothFocusController::FocusQuestView(MergeQuestView& questView, bool isTween) {
    // A repeated request for the same card must not start the full duration over again.
    if (_focusedQuestView == &questView && _questFocusSequence.IsPlaying()) return;
    StopQuestViewFocus(false);
    _focusedQuestView = questView;
    if (isTween) return StartQuestFocusTween(questView);
    FocusOnQuestView(questView);
}

void QuestViewSmoothFocusController::StopQuestViewFocus(bool complete) {
    _questFocusSequence.Kill(complete);
    _focusedQuestView = nullptr;
}

void QuestViewSmoothFocusController::FocusOnQuestView(MergeQuestView& questView) {
    FocusOnQuestViewRect(questView.GetObject());
    StopQuestViewFocus(false);
}

void QuestViewSmoothFocusController::StartQuestFocusTween(MergeQuestView& questView) {
    const auto follow = [this, card = Weak<SceneObject>(questView.GetObject())](float) {
        // It may have gone back to its pool meanwhile.
        if (card && card->ActiveInHierarchy()) FocusOnQuestViewRect(*card);
    };
    // The tween serves as a clock only: its value is ignored, and each tick works out the target
    // anew, because the card may still be moving.
    _questFocusSequence = TweenValue(*this, 0.0f, 1.0f, MoveDuration, follow);
    _questFocusSequence.OnComplete(this, [this] { _focusedQuestView = nullptr; });
}

void QuestViewSmoothFocusController::FocusOnQuestViewRect(const SceneObject& card) {
    // Only x is applied, so this call sets no vertical position.
    const Vec2 position = ScrollRectFocusExtensions::CalculateFocusedScrollPosition(*_scrollRect, card);
    _scrollRect->SetNormalizedPosition(Axis::Horizontal, position.x);
}

DESCRIBE(QuestViewSmoothFocusController) {
    type.Field("_scrollRect", &QuestViewSmoothFocusController::_scrollRect)
        .Field("MoveDuration", &QuestViewSmoothFocusController::MoveDuration);
}

}  // namespace Fernhollow
