#pragma once

#include "General/FreeTickets/FreeTicketQuestElement.h"
#include "General/FreeTickets/FreeTicketType.h"
#include "General/FreeTickets/FreeTicketsManager.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Quests/IQuestMediator.h"
#include "General/Quests/QuestsManager.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

/// A small economy: 6 coins, 95 of at most 100 crystals, full energy, four levels and three skip tickets.
class EconomyTest : public ServicesTest, public IQuestMediator {
protected:
    using enum GameResourceType;

    void Prepare() override;
    void Install(DiContainer& container) override;

    GameResourcesManager& Resources() { return Get<GameResourcesManager>(); }
    FreeTicketsManager& Tickets() { return Get<FreeTicketsManager>(); }
    ExchangeManager& Exchange() { return Get<ExchangeManager>(); }
    QuestsManager& Quests() { return Get<QuestsManager>(); }
    int Balance(GameResourceType type) { return Resources().GetResource(type)->Amount(); }

    static Ref<QuestElement> Amount(int amount, GameResourceType type);
    static Ref<QuestElement> SkipTickets(int amount);
    static Ref<Quest> Deal(QuestElements price, QuestElements rewards = {});

    /// What the mediator heard, for a test to add its own events to.
    std::vector<std::string> heard;

private:
    void QuestReadyToComplete() override { heard.emplace_back("mediator ready"); }
    void QuestComplete() override { heard.emplace_back("mediator complete"); }
};

}  // namespace Fernhollow
