#pragma once

#include <functional>
#include <vector>

#include "Game/Quests/Card/MergeQuestRequireElement.h"

namespace Fernhollow {

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine
class IMergeQuestModel;
class MergeQuestRewardElement;
class Quest;
class QuestCompleteSound;
class QuestsManager;
class TweenAnimator;

/// An order's card: who asks, for what, what it pays, and the button that hands it in.
class MergeQuestView final : public Component {
public:
    using Callback = std::function<void(Quest&)>;
    struct Pool;

    void Construct(MergeQuestRequireElement::Pool& poolRequiredElements, QuestsManager& questsManager);

    /// The callback is asked to complete the quest.
    void Reinitialize(Quest& quest, IMergeQuestModel* model, Callback callback);
    /// A card that was leaving stops where it is, and never reports that it has left.
    void Cleanup();

    /// Shows the level in place of the rewards and the buttons, for as long as it shows this quest.
    void SetLocked(int level);
    void SetSiblingIndex(int idx) { GetObject().SetSiblingIndex(idx); }
    void Show(int idx);
    /// Flies the rewards and leaves; its buttons are dead from here on. Without an animation it has left at once.
    void Hide(std::function<void()> onComplete);

    Quest* GetQuest() const { return _quest; }
    bool CanBeComplete() const;

private:
    friend Description<MergeQuestView>;

    void WhenWoken() override;
    void WhenDestroyed() override { Cleanup(); }

    void CreateRequires();
    void CreateRewards();
    void ClearRewards();
    void SetButtonsInteractable(bool interactable);
    void StandBesideNeighbour();
    void UpdatePortrait();
    void HandleQuestChange();
    void CompleteQuest();
    void OnCheatClick();

    Weak<CanvasGroup> _canvasGroup;
    Weak<QuestCompleteSound> _questCompleteSound;
    Weak<Button> _completeButton;
    Weak<Image> _portraitIcon;
    Weak<SceneObject> _elementsContainer;
    Weak<MergeQuestRewardElement> _resourceReward;
    Weak<MergeQuestRewardElement> _mergeItemReward;
    Weak<SceneObject> _lockedObj;
    Weak<Label> _lockedTxt;
    // A template may leave these out.
    Weak<TweenAnimator> _showAnim;
    Weak<TweenAnimator> _hideAnim;
    Weak<Button> _cheatButton;

    Weak<MergeQuestRequireElement::Pool> _poolRequiredElements;
    Weak<QuestsManager> _questsManager;
    Ref<Quest> _quest;
    Ref<IMergeQuestModel> _model;
    Callback _onQuestClick;
    std::vector<Weak<MergeQuestRequireElement>> _requireElements;
    bool _isLocked = false;
};

struct MergeQuestView::Pool final : ComponentPool<MergeQuestView, SceneObject&, Quest&, IMergeQuestModel*, Callback> {
    using ComponentPool::ComponentPool;

    void Reinitialize(SceneObject& parent, Quest& quest, IMergeQuestModel* model, Callback callback,
                      MergeQuestView& card) override;
    void OnDespawned(MergeQuestView& card) override { card.Cleanup(); }
};

}  // namespace Fernhollow
