/*
 * Fills the row of a quest message: whether the exchange can be paid decides which of two buttons
 * shows, and the quest's requirements go to their own controller. A click on the enabled button is
 * passed on as OnUpgradeClick.
 */
#include "Game/Dialogs/Messages/QuestMessageView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Buildings/BuildingQuestRequireController.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

void QuestMessageView::Construct(ExchangeManager& exchangeManager) {
    _exchangeManager = exchangeManager;
}

void QuestMessageView::Init(MessageData& data) {
    BaseMessageView::Init(data);
    const auto* message = Settings().As<QuestMessageSettings>();
    if (!message) return;
    // Judged once per Init, so a row on show does not follow later changes.
    const bool canPay = _exchangeManager->CanApplyExchange(*message->quest);
    _enabledBtn->GetObject().SetActive(canPay);
    _disabledBtn->SetActive(!canPay);
    _requireController->SetData(message->quest->requirements);
}

void QuestMessageView::OnFree() {
    BaseMessageView::OnFree();
    _requireController->Clear();
}

void QuestMessageView::WhenWoken() {
    // Added once on waking and not in Init, which runs again on each reuse.
    _enabledBtn->OnClick.Add(this, [this] { OnUpgradeClick(); });
}

DESCRIBE(QuestMessageView) {
    type.Field("_disabledBtn", &QuestMessageView::_disabledBtn)
        .Field("_enabledBtn", &QuestMessageView::_enabledBtn)
        .Field("_requireController", &QuestMessageView::_requireController);
}

}  // namespace Fernhollow
