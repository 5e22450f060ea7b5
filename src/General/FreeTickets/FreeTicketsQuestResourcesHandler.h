/*
 * Declares the handler that pays and grants the free ticket elements of quests by way of the
 * tickets manager.
 */
#pragma once

#include "General/Quests/Exchange/IQuestResourcesHandler.h"

namespace Fernhollow {

class FreeTicketsManager;

/// Lets free tickets be prices and rewards.
class FreeTicketsQuestResourcesHandler final : public IQuestResourcesHandler {
public:
    explicit FreeTicketsQuestResourcesHandler(FreeTicketsManager& ticketsManager) : _ticketsManager(ticketsManager) {}

    const Type& ElementType() const override;

    /// Leaves the element's available amount alone.
    bool CanTakeResource(QuestElement& element) override;
    // The manager keeps no cap on held tickets, so there is no room to check. The element is not
    // looked at: one of another class passes here and is refused by GiveResource.
    bool CanGiveResource(QuestElement&) override { return true; }
    bool CanTakeResources(const QuestElements& elements) override;
    bool CanGiveResources(const QuestElements&) override { return true; }

    bool TakeResource(QuestElement& element, const std::string& reason) override;
    bool GiveResource(QuestElement& element, const std::string& reason) override;
    bool TakeResources(const QuestElements& elements, const std::string& reason) override;
    bool GiveResources(const QuestElements& elements, const std::string& reason) override;

private:
    // Not owned: the manager must outlive this handler.
    FreeTicketsManager& _ticketsManager;
};

}  // namespace Fernhollow
