#pragma once

#include "General/Quests/Quest.h"
#include "General/Quests/QuestsManager.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class QuestsWindowModel final : public BaseModel {
public:
    explicit QuestsWindowModel(const QuestList& liveQuests) : _quests(liveQuests) {}
    QuestList ActiveQuests() const { return _quests; }

private:
    const QuestList& _quests;
};

/// Lists all active quests, and makes way when one of them asks to be shown.
class QuestsWindow final : public UIWindow {
public:
    void Construct(QuestsManager& questsManager) { _questsManager = questsManager; }

    /// It has a model of its own, which is bound only once the window has animated in.
    void SetModel(IModel*) override { UIWindow::SetModel(nullptr); }
    void Show() override;
    void Hide(bool instant) override;
    void InvokeShow() override;

private:
    void WhenStarted() override;
    void HandleShowQuest();

    Weak<QuestsManager> _questsManager;
    Ref<QuestsWindowModel> _model;
    /// Those that were active when it opened; some may have ended since.
    QuestList _followed;
};

}  // namespace Fernhollow
