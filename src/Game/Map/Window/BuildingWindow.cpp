/*
 * Fills a building's card from its state at the moment of Show, and reports button presses as
 * events, leaving the upgrade, the dialog and the closing to whoever listens. Show stores the
 * building first, because the steps that fill the buttons and the content read it from the field.
 * Construct creates the helper that Show and Hide rely on, so it must run before either.
 */
#include "Game/Map/Window/BuildingWindow.h"

#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingQuestRequireController.h"
#include "Game/Map/Window/BuildingQuestRewardController.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/ShowHideHelper.h"

namespace Fernhollow {

void BuildingWindow::Construct(DialogsManager& dialogsManager) {
    _dialogsManager = dialogsManager;
    _showHideHelper = New<ShowHideHelper>(*_go, _showAnimator, nullptr, false, true);
}

void BuildingWindow::WhenWoken() {
    _close->OnClick.Add(this, [this] { OnCloseClick(); });
    _actionButton->OnClick.Add(this, &BuildingWindow::HandleActionClick);
    _dialogButton->OnClick.Add(this, [this] { OnDialogsClick(); });
}

void BuildingWindow::HandleActionClick() {
    // At the top level the button reads "OK" and there is nothing left to buy, so the press counts
    // as a close. The level is read at the press, not remembered from Show.
    _building->IsMaxLevel() ? OnCloseClick() : OnActionClick();
}

void BuildingWindow::Show(Building* building) {
    _building = building;
    if (!building) return;
    _showHideHelper->Show();
    _title->SetText(building->Level() == 0 ? building->Name() : building->NameWithLevel());
    ShowButtons();
    ShowContent();
}

void BuildingWindow::Hide() {
    _showHideHelper->Hide();
}

void BuildingWindow::ShowButtons() {
    const DialogChainData* dialog = _dialogsManager->GetChainDataByID(_building->DialogID());
    // A chain alone is not enough: the button stays hidden until at least one of its dialogs has
    // been received.
    _dialogButton->GetObject().SetActive(dialog && !dialog->RecivedDialogs.empty());

    const bool finished = _building->IsMaxLevel();
    // A finished building keeps a working button whatever its quest says, since that button then
    // only closes the card.
    const bool usable = finished || _building->CurrentQuest().CanBeComplete;
    _actionText->SetText(finished ? "OK" : _building->Level() == 0 ? "Buy" : "Build");
    // Exactly one of the two buttons is active, so they can share a place.
    _actionButton->GetObject().SetActive(usable);
    _disabledButton->SetActive(!usable);
}

void BuildingWindow::ShowContent() {
    const bool finished = _building->IsMaxLevel();
    const MergeItemQuestElement* reward = _building->CurrentMergeItemReward();
    _maxLevelContent->SetActive(finished);
    // This depends on the reward alone. An unfinished building without a reward shows only the
    // no-reward content.
    _buyContent->SetActive(reward != nullptr);
    _noRewardContent->SetActive(!finished && !reward);
    if (reward) _rewardController->SetData(*reward, _building->UpgradeIdx(), _building->UpgradeCount());
    // The requirements are set at the top level too, so CurrentQuest must be valid even there.
    _requirementController->SetData(_building->CurrentQuest().requirements);
}

DESCRIBE(BuildingWindow) {
    using Self = BuildingWindow;
    type.Field("_go", &Self::_go)
        .Field("_showAnimator", &Self::_showAnimator)
        .Field("_close", &Self::_close)
        .Field("_title", &Self::_title)
        .Field("_buyContent", &Self::_buyContent)
        .Field("_maxLevelContent", &Self::_maxLevelContent)
        .Field("_noRewardContent", &Self::_noRewardContent)
        .Field("_rewardController", &Self::_rewardController)
        .Field("_requirementController", &Self::_requirementController)
        .Field("_dialogButton", &Self::_dialogButton)
        .Field("_actionButton", &Self::_actionButton)
        .Field("_actionText", &Self::_actionText)
        .Field("_disabledButton", &Self::_disabledButton);
}

}  // namespace Fernhollow
