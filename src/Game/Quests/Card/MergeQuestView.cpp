/*
 * Runs a pooled quest card from Reinitialize to Cleanup: it fills in the requirements, rewards and
 * portrait, then follows change events from the quest and the model. A click on the complete
 * button only calls the callback given for this quest; Hide is a separate call that flies the
 * rewards and plays the leaving animation. A lock lasts until Cleanup, which also drops the
 * subscriptions, the elements and any pending leave callback. Construct must come first, since the
 * required elements are spawned from its pool.
 */
#include "Game/Quests/Card/MergeQuestView.h"

#include <utility>

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/System/Application.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Quests/Card/IMergeQuestModel.h"
#include "Game/Quests/Card/MergeQuestRewardElement.h"
#include "Game/Quests/Card/QuestCompleteSound.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/QuestsManager.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void MergeQuestView::Construct(MergeQuestRequireElement::Pool& poolRequiredElements, QuestsManager& questsManager) {
    _poolRequiredElements = poolRequiredElements;
    _questsManager = questsManager;
}

void MergeQuestView::Reinitialize(Quest& quest, IMergeQuestModel* model, Callback callback) {
    _quest = quest;
    _model = model;
    _onQuestClick = std::move(callback);
    // Cleanup leaves scale and alpha as they were, so a reused card is put back to full here.
    GetObject().SetScale(1);
    _canvasGroup->SetAlpha(1);

    CreateRequires();
    CreateRewards();
    HandleQuestChange();
    UpdatePortrait();
    quest.OnChanged.Add(this, &MergeQuestView::HandleQuestChange);
    if (model) model->OnChange.Add(this, &MergeQuestView::UpdatePortrait);
    _questCompleteSound->SetModel(&quest);

    // Hide may have switched the buttons off in the card's last use, and Cleanup does not switch
    // them on again.
    SetButtonsInteractable(true);
    if (_cheatButton) _cheatButton->GetObject().SetActive(Application::Current().IsDebugBuild);
}

void MergeQuestView::Cleanup() {
    _isLocked = false;
    _lockedObj->SetActive(false);
    // Both handlers come off before the references are cleared; a quest that outlives the card's
    // use of it would otherwise go on updating a card that shows another order.
    if (_quest) _quest->OnChanged.Remove(this, &MergeQuestView::HandleQuestChange);
    if (_model) _model->OnChange.Remove(this, &MergeQuestView::UpdatePortrait);
    _quest = nullptr;
    _model = nullptr;
    _onQuestClick = nullptr;

    for (const auto& element : std::exchange(_requireElements, {})) {
        // Cleanup also runs on destruction, when the elements or the pool may already be gone.
        if (element && _poolRequiredElements) _poolRequiredElements->Despawn(*element);
    }
    if (_showAnim) _showAnim->sequence.Pause();
    if (_hideAnim) {
        _hideAnim->sequence.Pause();
        // A callback left here would fire when the card next leaves, on behalf of a quest it no
        // longer shows.
        _hideAnim->OnComplete.Clear();
    }
}

// Reinitialize fills the rewards and may show the cheat button, so this has to come after it to
// take them away again.
void MergeQuestView::SetLocked(int level) {
    _isLocked = true;
    _lockedObj->SetActive(true);
    _lockedTxt->SetText(std::to_string(level));
    if (_cheatButton) _cheatButton->GetObject().SetActive(false);
    ClearRewards();
    // The lock decides whether the complete button shows, so that is worked out again.
    HandleQuestChange();
}

void MergeQuestView::Show(int idx) {
    // The place in the row is set first, because StandBesideNeighbour finds the neighbours by
    // sibling index.
    SetSiblingIndex(idx);
    StandBesideNeighbour();
    if (_showAnim) _showAnim->Play();
}

void MergeQuestView::Hide(std::function<void()> onComplete) {
    SetButtonsInteractable(false);
    _resourceReward->AnimateCollect();
    _mergeItemReward->AnimateCollect();
    if (!_hideAnim) return onComplete();

    // A card can be told to leave while it is still appearing, and the two animations must not run
    // together.
    if (_showAnim) _showAnim->sequence.Pause();
    _hideAnim->OnComplete.Add(this, std::move(onComplete));
    _hideAnim->Play();
}

bool MergeQuestView::CanBeComplete() const {
    // False once Cleanup has let the quest go.
    return _quest && _quest->CanBeComplete;
}

void MergeQuestView::WhenWoken() {
    _completeButton->OnClick.Add(this, &MergeQuestView::CompleteQuest);
    if (_cheatButton) _cheatButton->OnClick.Add(this, &MergeQuestView::OnCheatClick);
}

void MergeQuestView::CreateRequires() {
    // No order asks for as many, but a damaged save may ask for millions.
    constexpr int MostUnitsShown = 12;
    for (const auto& required : _quest->requirements) {
        MergeItemQuestElement& item = *Weak<MergeItemQuestElement>(required->As<MergeItemQuestElement>());
        // An amount of 3 spawns units 0 to 2, and one of 5000 stops after unit 11.
        for (int unit = 0; unit < std::min(item.amount, MostUnitsShown); ++unit) {
            _requireElements.emplace_back(_poolRequiredElements->Spawn(*_elementsContainer, item, unit));
        }
    }
}

void MergeQuestView::CreateRewards() {
    // Both slots are emptied first, so a kind of reward this quest lacks does not keep showing the
    // last quest's.
    ClearRewards();
    for (const auto& reward : _quest->rewards) {
        if (reward->HideReward()) continue;
        // There is one slot for each kind, so a later reward of the same kind takes the slot over.
        if (reward->Is<ResourceQuestElement>()) _resourceReward->Reinitialize(reward);
        if (reward->Is<MergeItemQuestElement>()) _mergeItemReward->Reinitialize(reward);
    }
}

void MergeQuestView::ClearRewards() {
    _resourceReward->Reinitialize(nullptr);
    _mergeItemReward->Reinitialize(nullptr);
}

void MergeQuestView::SetButtonsInteractable(bool interactable) {
    _completeButton->SetInteractable(interactable);
    if (_cheatButton) _cheatButton->SetInteractable(interactable);
}

// The row glides its cards, so a new one would otherwise come sliding in from wherever it was last used.
void MergeQuestView::StandBesideNeighbour() {
    SceneObject& card = GetObject();
    const SceneObject& row = *card.Parent();
    const int index = card.SiblingIndex();
    // The card that now follows stands where this one belongs, so its position is taken over.
    if (index + 1 < row.ChildCount()) {
        card.SetLocalPosition(row.Child(index + 1).LocalPosition());
    } else if (index > 0) {
        const SceneObject& previous = row.Child(index - 1);
        // The last card goes one width past the one before: a neighbour at x 400 that is 200 wide
        // puts it at 600. A card alone in the row stays where it is.
        card.SetLocalPosition(previous.LocalPosition() + Vec2(previous.Size().x, 0));
    }
}

void MergeQuestView::UpdatePortrait() {
    _portraitIcon->SetSprite(_model ? _model->Portrait() : nullptr);
    // Without a model or a portrait the image is switched off rather than left on with no sprite.
    _portraitIcon->SetEnabled(_portraitIcon->GetSprite() != nullptr);
}

// The pay stays in sight beside the button: it is what the player weighs before handing the items in.
void MergeQuestView::HandleQuestChange() {
    _completeButton->GetObject().SetActive(CanBeComplete() && !_isLocked);
}

// A completion that succeeds comes back as `Hide`, so one that fails leaves the buttons alive.
void MergeQuestView::CompleteQuest() {
    // The callback is copied because completing may clean up this card, and Cleanup clears the
    // member while the function is still running.
    if (const Callback complete = _onQuestClick) complete(*_quest);
}

void MergeQuestView::OnCheatClick() {
    if (Application::Current().IsDebugBuild) _questsManager->TryCompleteQuest(*_quest, "MergeSceneCheat", true);
}

void MergeQuestView::Pool::Reinitialize(SceneObject& parent, Quest& quest, IMergeQuestModel* model, Callback callback,
                                        MergeQuestView& card) {
    // The card joins the row before it is filled in; Show gives it its place there later.
    card.GetObject().SetParent(&parent, false);
    card.Reinitialize(quest, model, std::move(callback));
}

DESCRIBE(MergeQuestView) {
    using Self = MergeQuestView;
    type.Field("_canvasGroup", &Self::_canvasGroup)
        .Field("_questCompleteSound", &Self::_questCompleteSound)
        .Field("_completeButton", &Self::_completeButton)
        .Field("_portraitIcon", &Self::_portraitIcon)
        .Field("_elementsContainer", &Self::_elementsContainer)
        .Field("_resourceReward", &Self::_resourceReward)
        .Field("_mergeItemReward", &Self::_mergeItemReward)
        .Field("_lockedObj", &Self::_lockedObj)
        .Field("_lockedTxt", &Self::_lockedTxt)
        .Field("_showAnim", &Self::_showAnim)
        .Field("_hideAnim", &Self::_hideAnim)
        .Field("_cheatButton", &Self::_cheatButton);
}

}  // namespace Fernhollow
