#pragma once

#include "General/Quests/Exchange/IQuestResourcesHandler.h"

namespace Fernhollow {

class DialogsManager;

/// Lets dialogs be rewards. As a price they cost nothing.
class DialogQuestResourcesHandler final : public IQuestResourcesHandler {
public:
    explicit DialogQuestResourcesHandler(DialogsManager& dialogsManager) : _dialogsManager(dialogsManager) {}

    const Type& ElementType() const override;
    bool CanTakeResource(QuestElement&) override { return true; }
    bool CanGiveResource(QuestElement&) override { return true; }
    bool CanTakeResources(const QuestElements&) override { return true; }
    bool CanGiveResources(const QuestElements&) override { return true; }
    bool TakeResource(QuestElement&, const std::string&) override { return true; }
    /// Succeeds for an unknown or finished chain too: the price has been taken by now.
    bool GiveResource(QuestElement& element, const std::string& reason) override;
    bool TakeResources(const QuestElements&, const std::string&) override { return true; }
    bool GiveResources(const QuestElements& elements, const std::string& reason) override;

private:
    DialogsManager& _dialogsManager;
};

}  // namespace Fernhollow
