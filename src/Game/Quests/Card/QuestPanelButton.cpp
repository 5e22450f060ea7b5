/*
 * Turns a click on the button into an attempt to complete the bound quest, from `Init` until the
 * view model is freed or destroyed.
 */
#include "Game/Quests/Card/QuestPanelButton.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Quests/QuestsManager.h"

namespace Fernhollow {

void QuestPanelButton::Construct(QuestsManager& questsManager) {
    _questsManager = questsManager;
}

void QuestPanelButton::Init() {
    OrOwn(QuestButton).OnClick.Add(this, &QuestPanelButton::CompleteQuest);
}

void QuestPanelButton::CompleteQuest() {
    // The model is read at click time, and a click does nothing while it is not a quest.
    if (Quest* quest = Cast<Quest>(Model())) _questsManager->TryCompleteQuest(*quest, "MergeQuestPanel");
}

void QuestPanelButton::CleanUp() {
    if (QuestButton) QuestButton->OnClick.Clear();
}

DESCRIBE(QuestPanelButton) {
    type.Field("QuestButton", &QuestPanelButton::QuestButton);
}

}  // namespace Fernhollow
