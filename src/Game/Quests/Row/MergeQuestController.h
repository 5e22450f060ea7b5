#pragma once

#include <vector>

#include "Game/Quests/Card/MergeQuestView.h"
#include "Submodule/Brook.Quests/Data/BoardQuests.h"

namespace Fernhollow {

class IPlayerLevelProvider;
class IQuestPortraitProvider;
class QuestViewSmoothFocusController;

/// The row of orders above the board: the ready ones first, then the others, then the locked. A card always joins its
/// group at the front, and new ones wait while another is leaving. The row is built afresh each time it is shown.
class MergeQuestController final : public Component {
public:
    static constexpr const char* CATEGORY = BoardQuests::CATEGORY;

    void Construct(QuestsManager& questManager, IQuestPortraitProvider& questPortraitProvider,
                   IPlayerLevelProvider& playerLevelProvider, MergeQuestView::Pool& poolQuest);

private:
    friend Description<MergeQuestController>;

    /// In the order in which they stand.
    enum class Group { Ready, NotReady, Locked };

    struct Card {
        Ref<Quest> quest;
        Weak<MergeQuestView> view;
        Group group;
        /// It keeps its place until it has left.
        bool isLeaving = false;
    };

    void WhenEnabled() override;
    void WhenDisabled() override { Cleanup(); }
    void Cleanup();

    void HandleQuestAdd(Quest& quest);
    void HandleQuestRemove(Quest& quest);
    void HandleQuestChanged(Quest& quest);
    void TryCompleteQuest(Quest& quest);

    void AddQuestView(Quest& quest, bool initial);
    void RemoveQuestView(MergeQuestView& view);
    void CheckDelayedAdd();
    void FocusFirstReady();
    /// Null when the quest has no card, or one that is leaving.
    Card* FindCard(const Quest& quest);
    int FrontOf(Group group) const;

    Weak<SceneObject> _questsContainer;
    /// Whatever stands in the container before the cards.
    std::vector<Weak<SceneObject>> _staticElements;
    Weak<QuestViewSmoothFocusController> _questFocusController;

    Weak<QuestsManager> _questsManager;
    Weak<IQuestPortraitProvider> _portraitProvider;
    Weak<IPlayerLevelProvider> _playerLevelProvider;
    Weak<MergeQuestView::Pool> _pool;
    std::vector<Card> _cards;
    QuestList _delayedAddQuests;
    /// Follow-ups arrive before the completed order's card is told to leave.
    bool _lockAddQuest = false;
};

}  // namespace Fernhollow
