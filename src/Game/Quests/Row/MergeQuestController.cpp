/*
 * Builds cards for the active board quests and places them by group. An added quest goes to
 * `_delayedAddQuests`, and `CheckDelayedAdd` turns the waiting ones into cards once no completion
 * is running and no card is leaving. A removed or completed quest has its card marked as leaving
 * and hidden, after which `RemoveQuestView` gives the view back to the pool and tries the waiting
 * quests again. `FrontOf` works out sibling indexes from the groups stored in `_cards`, so a
 * card's group must be set before the card is moved.
 */
#include "Game/Quests/Row/MergeQuestController.h"

#include <algorithm>
#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Game/Quests/Card/BrookMergeQuestModel.h"
#include "Game/Quests/Row/QuestViewSmoothFocusController.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Submodule/Brook.Quests/Data/IQuestPortraitProvider.h"
#include "Subsystem/SmoothLayout/SmoothLayoutGroup.h"

namespace Fernhollow {

void MergeQuestController::Construct(QuestsManager& questManager, IQuestPortraitProvider& questPortraitProvider,
                                     IPlayerLevelProvider& playerLevelProvider, MergeQuestView::Pool& poolQuest) {
    _questsManager = questManager;
    _portraitProvider = questPortraitProvider;
    _playerLevelProvider = playerLevelProvider;
    _pool = poolQuest;
}

void MergeQuestController::WhenEnabled() {
    _questsManager->OnQuestAdd.Add(this, &MergeQuestController::HandleQuestAdd);
    _questsManager->OnQuestRemove.Add(this, &MergeQuestController::HandleQuestRemove);
    _questsManager->OnQuestComplete.Add(this, &MergeQuestController::HandleQuestRemove);
    if (auto* layout = _questsContainer->GetComponent<SmoothLayoutGroup>()) layout->DisableAnimationForNextRebuild();
    // Each card goes to the front of its group, so two quests of one group that come as A, B end
    // up as B, A.
    for (const auto& quest : BoardQuests::Active(*_questsManager)) AddQuestView(*quest, true);
}

void MergeQuestController::Cleanup() {
    _lockAddQuest = false;
    // Waiting quests can be dropped, since `WhenEnabled` fills the row from the active quests
    // again.
    _delayedAddQuests.clear();
    if (_questsManager) {
        _questsManager->OnQuestAdd.Remove(this, &MergeQuestController::HandleQuestAdd);
        _questsManager->OnQuestRemove.Remove(this, &MergeQuestController::HandleQuestRemove);
        _questsManager->OnQuestComplete.Remove(this, &MergeQuestController::HandleQuestRemove);
    }
    for (const Card& card : std::exchange(_cards, {})) {
        card.quest->OnQuestChanged.Remove(this, &MergeQuestController::HandleQuestChanged);
        if (card.view && _pool) _pool->Despawn(*card.view);
    }
}

void MergeQuestController::HandleQuestAdd(Quest& quest) {
    if (!BoardQuests::DataOf(quest)) return;
    _delayedAddQuests.emplace_back(quest);
    CheckDelayedAdd();
}

void MergeQuestController::HandleQuestRemove(Quest& quest) {
    quest.OnQuestChanged.Remove(this, &MergeQuestController::HandleQuestChanged);
    Card* card = FindCard(quest);
    // An order that follows itself is waiting already when its old card is told to leave, and must go on waiting.
    if (!card) {
        std::erase(_delayedAddQuests, &quest);
        return;
    }
    // From here on `FindCard` passes over the card, while `CheckDelayedAdd` holds new ones back
    // until the callback has removed it.
    card->isLeaving = true;
    card->view->Hide([this, view = card->view] { RemoveQuestView(*view); });
}

void MergeQuestController::HandleQuestChanged(Quest& quest) {
    Card* card = FindCard(quest);
    if (!card) return;
    // The new group is stored first, so that the card no longer counts in its old one. With 1
    // static element and 2 ready cards, one that stops being ready leaves 1 ready card and moves
    // to index 1 + 1 = 2.
    card->group = quest.CanBeComplete ? Group::Ready : Group::NotReady;
    card->view->SetSiblingIndex(FrontOf(card->group));
    FocusFirstReady();
}

void MergeQuestController::TryCompleteQuest(Quest& quest) {
    _lockAddQuest = true;
    try {
        _questsManager->TryCompleteQuest(quest, "MergeQuestView");
    } catch (...) {
        // Left set, the flag would keep new cards waiting until the next `Cleanup`.
        _lockAddQuest = false;
        throw;
    }
    _lockAddQuest = false;
    // If the completed card is leaving by now, this does nothing and `RemoveQuestView` adds the
    // waiting quests later.
    CheckDelayedAdd();
}

void MergeQuestController::AddQuestView(Quest& quest, bool initial) {
    MergeQuestView& view =
        _pool->Spawn(*_questsContainer, quest, New<BrookMergeQuestModel>(_portraitProvider->Get(quest)),
                     [this](Quest& clicked) { TryCompleteQuest(clicked); });

    Group group = quest.CanBeComplete ? Group::Ready : Group::NotReady;
    // A locked card does not listen for changes, as `HandleQuestChanged` would move it into one of
    // the other groups. The level is compared only here, so the card stays locked until it is
    // built again.
    if (const int level = BoardQuests::DataOf(quest)->RequiredLevel; _playerLevelProvider->Get() < level) {
        group = Group::Locked;
        view.SetLocked(level);
    } else {
        quest.OnQuestChanged.Add(this, &MergeQuestController::HandleQuestChanged);
    }
    _cards.push_back({quest, view, group});

    if (initial) return view.SetSiblingIndex(FrontOf(group));
    view.Show(FrontOf(group));
}

void MergeQuestController::RemoveQuestView(MergeQuestView& view) {
    // The card must be out of the list before `CheckDelayedAdd` runs, which adds nothing while it
    // finds one that is leaving.
    std::erase_if(_cards, [&](const Card& card) { return card.view == &view; });
    _pool->Despawn(view);
    CheckDelayedAdd();
}

void MergeQuestController::CheckDelayedAdd() {
    if (_lockAddQuest || std::ranges::any_of(_cards, &Card::isLeaving)) return;
    for (const auto& quest : std::exchange(_delayedAddQuests, {})) AddQuestView(*quest, false);
}

void MergeQuestController::FocusFirstReady() {
    // Equal fronts mean that there is no ready card.
    if (FrontOf(Group::Ready) == FrontOf(Group::NotReady)) return;
    auto* first = _questsContainer->Child(FrontOf(Group::Ready)).GetComponent<MergeQuestView>();
    if (first) _questFocusController->FocusQuestView(*first, true);
}

MergeQuestController::Card* MergeQuestController::FindCard(const Quest& quest) {
    const auto shows = [&](const Card& card) { return card.quest == &quest && !card.isLeaving; };
    const auto found = std::ranges::find_if(_cards, shows);
    return found == _cards.end() ? nullptr : &*found;
}

int MergeQuestController::FrontOf(Group group) const {
    // Groups compare in their declared order: with 1 static element, 2 ready cards and 3 that are
    // not ready, the three fronts are 1, 3 and 6.
    const auto before = std::ranges::count_if(_cards, [&](const Card& card) { return card.group < group; });
    return CountOf(_staticElements) + static_cast<int>(before);
}

DESCRIBE(MergeQuestController) {
    type.Field("_questsContainer", &MergeQuestController::_questsContainer)
        .Field("_staticElements", &MergeQuestController::_staticElements)
        .Field("_questFocusController", &MergeQuestController::_questFocusController);
}

}  // namespace Fernhollow
