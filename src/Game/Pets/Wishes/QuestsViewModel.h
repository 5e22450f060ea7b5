#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "General/Quests/QuestsManager.h"

namespace Fernhollow {

/// All active quests, for a view to bind to.
class QuestsViewModel final : public BaseModel {
public:
    explicit QuestsViewModel(QuestsManager& questsManager) : _questsManager(questsManager) {}

    void Init();
    QuestList ActiveQuests() const;
    void Dispose() override;

private:
    QuestsManager& _questsManager;
};

}  // namespace Fernhollow
