#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Fernhollow {

namespace Engine {
class ScrollView;
}
class MergeQuestView;

/// Scrolls the row of orders so that a card is centred.
class QuestViewSmoothFocusController final : public Component {
public:
    /// With the tween, the row keeps following the card for `MoveDuration` while that glides to its new place.
    void FocusQuestView(MergeQuestView& questView, bool isTween);
    void StopQuestViewFocus(bool complete);

    float MoveDuration = 0.3f;

private:
    friend Description<QuestViewSmoothFocusController>;

    void WhenDisabled() override { StopQuestViewFocus(false); }

    void FocusOnQuestView(MergeQuestView& questView);
    void StartQuestFocusTween(MergeQuestView& questView);
    void FocusOnQuestViewRect(const SceneObject& card);

    Weak<ScrollView> _scrollRect;

    Weak<MergeQuestView> _focusedQuestView;
    Tween _questFocusSequence;
};

}  // namespace Fernhollow
