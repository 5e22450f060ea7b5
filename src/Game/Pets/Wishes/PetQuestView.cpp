/*
 * Shows one pet quest: SetData clears the old one, keeps the new model, spawns an element for each
 * unit of its merge items and then listens for changes. RefreshLook draws from whatever model is
 * held, so a change event and Cleanup both end there. Construct has to supply the pool before
 * SetData receives a model with items.
 */
#include "Game/Pets/Wishes/PetQuestView.h"

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/Pets.Quests/PetQuestModel.h"

namespace Fernhollow {

void PetQuestView::Construct(PetQuestRequireElement::Pool& pool, QuestsManager& questsManager) {
    _poolRequireElements = pool;
    _questsManager = questsManager;
}

void PetQuestView::WhenWoken() {
    _cheatButton->OnClick.Add(this, &PetQuestView::CompleteByCheat);
}

void PetQuestView::SetData(PetQuestModel* model) {
    Cleanup();
    if (!model) return;

    _petQuestModel = model;
    RefreshLook();
    for (QuestElement* requirement : model->Requires()) {
        auto* item = Cast<MergeItemQuestElement>(requirement);
        // A requirement of another type leaves the item null and spawns nothing. An amount of 3
        // spawns units 0, 1 and 2.
        for (int unit = 0; item && unit < item->amount; ++unit) {
            _requireElements.emplace_back(_poolRequireElements->Spawn(*_elementsContainer, *item, unit));
        }
    }
    model->OnChanged.Add(this, &PetQuestView::RefreshLook);
}

void PetQuestView::Cleanup() {
    // The handler comes off while the old model is still known; otherwise that model would go on
    // redrawing this view.
    if (_petQuestModel) _petQuestModel->OnChanged.RemoveAll(this);
    _petQuestModel = nullptr;
    // The exchange empties the member before the first despawn, so no element can be handed back
    // twice.
    for (PetQuestRequireElement* element : std::exchange(_requireElements, {})) _poolRequireElements->Despawn(*element);
    // With the model gone, this hides the whole object.
    RefreshLook();
}

const std::string& PetQuestView::GetQuestId() const {
    return _petQuestModel->Quest->ID;
}

void PetQuestView::RefreshLook() {
    GetObject().SetActive(_petQuestModel != nullptr);
    if (!_petQuestModel) return;
    const bool ready = _petQuestModel->CanBeComplete;
    _completeButton->SetInteractable(ready);
    _completeCheckMark->SetActive(ready);
    _cheatButton->GetObject().SetActive(_petQuestModel->CheatEnabled());
    _petQuestViewImage->SetColor(ready ? _canBeCompleteColor : _cannotBeCompleteColor);
}

void PetQuestView::CompleteByCheat() {
    if (_petQuestModel) _questsManager->TryCompleteQuest(*_petQuestModel->Quest, "PetSceneCheat", true);
}

DESCRIBE(PetQuestView) {
    type.Field("_elementsContainer", &PetQuestView::_elementsContainer)
        .Field("_completeButton", &PetQuestView::_completeButton)
        .Field("_cheatButton", &PetQuestView::_cheatButton)
        .Field("_petQuestViewImage", &PetQuestView::_petQuestViewImage)
        .Field("_canBeCompleteColor", &PetQuestView::_canBeCompleteColor)
        .Field("_cannotBeCompleteColor", &PetQuestView::_cannotBeCompleteColor)
        .Field("_completeCheckMark", &PetQuestView::_completeCheckMark);
}

}  // namespace Fernhollow
