/*
 * Sets up the small economy that the tests share: settings with known starting balances, the
 * managers that work on them, and helpers that build quest elements and deals. The fixture binds
 * itself as the quest mediator, so the managers' calls to it end up in its list of heard events.
 */
#include "tests/General/Support/EconomyTest.h"

#include "General/FreeTickets/FreeTicketsQuestResourcesHandler.h"
#include "General/Quests/Requirements/RequirementsManager.h"

namespace Fernhollow {

void EconomyTest::Prepare() {
    // Only the crystals set a maxCount. The experience steps are the price of each level from 1
    // on, so level 2 costs 10 and level 4 costs 30.
    AddSettings("GameResourcesSettings", R"(
resources:
  Coins: { __type: AccumulatedResource, startCount: 6 }
  Crystals: { __type: AccumulatedResource, startCount: 95, maxCount: 100 }
  Energy: { __type: RegeneratedResource, startCount: 100 }
  MergeEnergy: { __type: RegeneratedResource, startCount: 0, regenerationCount: 60 }
  Experience: { __type: ExperienceResource, progressionSteps: [0, 10, 20, 30] })");
    AddSettings("FreeTicketsSettings", "InitialTickets: [[FreeTicketType.SkipSpawnerTimer, 3]]");
    AddContent("settings/miller", "__type: QuestGiver");
}

void EconomyTest::Install(DiContainer& container) {
    container.BindInstance(*this).As<IQuestMediator>();
    container.Bind<ExchangeManager>().AsSelf().AsInterfaces();
    container.Bind<RequirementsManager>().AsSelf().AsInterfaces();
    container.Bind<QuestsManager>().AsSelf().AsInterfaces();
    container.Bind<GameResourcesManager>().AsSelf().AsInterfaces();
    container.Bind<FreeTicketsManager>().AsSelf().AsInterfaces();
    // Bound by its interfaces alone, so it cannot be asked for by its class.
    container.Bind<FreeTicketsQuestResourcesHandler>().AsInterfaces();
}

Ref<QuestElement> EconomyTest::Amount(int amount, GameResourceType type) {
    return New<ResourceQuestElement>(type, amount);
}

Ref<QuestElement> EconomyTest::SkipTickets(int amount) {
    return New<FreeTicketQuestElement>(FreeTicketType::SkipSpawnerTimer, amount);
}

// The quest starts without data or category; a test that needs them sets them before adding it.
Ref<Quest> EconomyTest::Deal(QuestElements price, QuestElements rewards) {
    const auto quest = New<Quest>();
    quest->requirements = std::move(price);
    quest->rewards = std::move(rewards);
    return quest;
}

}  // namespace Fernhollow
