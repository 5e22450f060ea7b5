/*
 * Passes the manager's change event on as its own and returns a copy of the active quests, or an
 * empty list when the manager gives null. Init starts the listening and Dispose ends it.
 */
#include "Game/Pets/Wishes/QuestsViewModel.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void QuestsViewModel::Init() {
    _questsManager.OnQuestsChanged.Add(this, [this] { InvokeChanged(); });
}

QuestList QuestsViewModel::ActiveQuests() const {
    const QuestList* quests = _questsManager.GetActiveQuests();
    return quests ? *quests : QuestList{};
}

void QuestsViewModel::Dispose() {
    BaseModel::Dispose();
    _questsManager.OnQuestsChanged.RemoveAll(this);
}

DESCRIBE(QuestsViewModel) {
    type.Property("ActiveQuests", &QuestsViewModel::ActiveQuests);
}

}  // namespace Fernhollow
