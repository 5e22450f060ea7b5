/*
 * Watches the quests and shows the first one ready to complete. While enabled, Refresh runs on any
 * change of the list or of a followed model; it follows the models afresh and updates the view if
 * the choice differs.
 */
#include "sandbox/Pets/WishOrder.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Pets/Wishes/PetQuestView.h"
#include "Game/Quests/Card/QuestAvatarSetter.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/Pets.Quests/PetQuestModel.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

namespace Fernhollow {

void WishOrder::Construct(PetsQuestsSource& wishes, QuestsManager& questsManager) {
    _wishes = wishes;
    _questsManager = questsManager;
}

void WishOrder::WhenWoken() {
    _grantButton->OnClick.Add(this, &WishOrder::Grant);
}

void WishOrder::WhenEnabled() {
    _wishes->OnQuestsChanged.Add(this, [this](const std::string&) { Refresh(); });
    _wishes->OnQuestDestroyed.Add(this, [this](PetQuestModel&) { Refresh(); });
    Refresh();
}

void WishOrder::WhenDisabled() {
    _wishes->OnQuestsChanged.RemoveAll(this);
    _wishes->OnQuestDestroyed.RemoveAll(this);
    Unfollow();
    // Cleared along with the view; otherwise the next Refresh would take the same wish for one
    // already shown and leave the view empty.
    _shown = nullptr;
    _view->SetData(nullptr);
}

void WishOrder::Refresh() {
    Unfollow();
    PetQuestModel* ready = nullptr;
    for (Quest* quest : _wishes->Quests()) {
        PetQuestModel* model = _wishes->ModelByQuest(*quest);
        if (!model) continue;
        // A wish that is not ready yet may become so; one that is shown may stop being so.
        model->OnChanged.Add(this, &WishOrder::Refresh);
        _followed.emplace_back(model);
        // The first in the order of Quests() wins. With three wishes of which the second and third
        // are ready, the second is shown and all three are followed.
        if (!ready && model->CanBeComplete) ready = model;
    }
    if (ready == _shown.Get()) return;
    _shown = ready;
    _view->SetData(ready);
    if (ready) _portrait->SetModel(ready->Quest);
}

void WishOrder::Unfollow() {
    // The references are weak, so a model may be gone by now.
    for (PetQuestModel* model : std::exchange(_followed, {})) {
        if (model) model->OnChanged.RemoveAll(this);
    }
}

void WishOrder::Grant() {
    if (_shown && _shown->CanBeComplete) _questsManager->TryCompleteQuest(*_shown->Quest, "MergeQuestView");
}

DESCRIBE(WishOrder) {
    type.Field("_view", &WishOrder::_view)
        .Field("_grantButton", &WishOrder::_grantButton)
        .Field("_portrait", &WishOrder::_portrait);
}

}  // namespace Fernhollow
