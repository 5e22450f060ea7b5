/*
 * Follows quests through the manager, from being added to completion, and through saving and
 * loading. An added quest follows the balances until it is removed, and completing it pays the
 * price, gives the rewards and tells listeners in a fixed order. A saved quest comes back with its
 * elements and data, while a record that cannot be rebuilt is reported and left out.
 */
#include "General/Quests/DefaultQuestData.h"
#include "General/Quests/QuestGiver.h"
#include "tests/General/Support/EconomyTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using QuestsManagerTest = EconomyTest;

TEST_F(QuestsManagerTest, ReadinessFollowsTheBalanceInBothDirections) {
    Boot();
    const auto quest = Deal({Amount(8, Coins), Amount(0, Crystals)});
    Quests().AddQuest(*quest);
    // 6 of 8 coins give 0.75 and a requirement of 0 counts as met, 1, so the average is 0.875.
    EXPECT_FLOAT_EQ(quest->Progress(), 0.875f);

    // The balance goes 7, 8, 13, 7 against a price of 8.
    for (const auto& [change, ready] : {std::pair{1, false}, {1, true}, {5, true}, {-6, false}}) {
        Resources().AddResource(Coins, change, "Test");
        EXPECT_EQ(quest->CanBeComplete, ready);
    }
    EXPECT_THAT(heard, SizeIs(2));

    Quests().RemoveQuest(*quest);
    // 57 coins would be enough, but a removed quest is no longer updated.
    Resources().AddResource(Coins, 50, "Test");
    EXPECT_FALSE(quest->CanBeComplete);
}

TEST_F(QuestsManagerTest, AnnouncesAQuestsLifeInOrder) {
    Boot();
    const auto quest = Deal({Amount(6, Coins)}, {Amount(2, Crystals)});
    quest->Category = "Pets";
    const auto note = [this](auto& event, const char* name) {
        // The name is captured by value because the listener outlives this call of note; a
        // reference to the parameter would dangle.
        event.Add(this, [=, this] { heard.emplace_back(name); });
    };
    note(Quests().OnQuestAdd, "add");
    note(Quests().OnQuestRemove, "remove");
    note(Quests().OnQuestPreComplete, "before");
    note(Quests().OnQuestComplete, "complete");
    note(Quests().OnQuestsChanged, "changed");
    note(quest->OnComplete, "own");
    EXPECT_EQ(Quests().GetActiveQuests("Pets"), nullptr);

    Quests().AddQuest(*quest);
    Quests().AddQuest(*quest);
    EXPECT_THAT(*Quests().GetActiveQuests("Pets"), SizeIs(1));
    EXPECT_TRUE(Quests().TryCompleteQuest(*quest, "Quest"));
    EXPECT_FALSE(Quests().TryCompleteQuest(*quest, "Quest"));

    // The second AddQuest leaves neither an event nor an entry. Readiness is told before "add" and
    // once more during completion, which takes the quest off the list without a "remove".
    EXPECT_THAT(heard, ElementsAre("mediator ready", "add", "changed", "before", "mediator ready", "complete",
                                   "changed", "own", "mediator complete"));
    EXPECT_TRUE(Quests().GetActiveQuests()->empty());
    EXPECT_EQ(Balance(Crystals), 97);
}

TEST_F(QuestsManagerTest, RestoresTheQuestsThatAskToBeSaved) {
    Boot();
    for (const bool saved : {true, false}) {
        const auto data = New<DefaultQuestData>();
        data->nameTerm = "quest/flour";
        data->giver = QuestGiver::ByName().At("miller");
        data->SetFullSaveRequired(saved);
        const auto quest = Deal({Amount(5, Coins)}, {SkipTickets(2)});
        quest->SetData(*data);
        Quests().AddQuest(*quest);
    }
    Quests().AddQuest(*Deal({Amount(7, Coins)}));
    SaveAndRestart();
    // The second restart shows that a restored quest is itself saved again, with its data.
    SaveAndRestart();

    EXPECT_THAT(ReadSave("QuestsSaveData"),
                HasSubstr(R"({"__type":"Fernhollow.General.FreeTickets.Quests.FreeTicketQuestElementSave","amount":2,)"
                          R"("TicketType":"FreeTicketType:delimiter:SkipSpawnerTimer"})"));
    const QuestList& quests = *Quests().GetActiveQuests();
    // Of the three quests only the one with SetFullSaveRequired(false) is gone; the one without
    // data is kept. The 6 coins cover the price of 5 but not the 7.
    ASSERT_THAT(quests, SizeIs(2));
    EXPECT_TRUE(quests[0]->CanBeComplete);
    EXPECT_EQ(quests[0]->Data->As<DefaultQuestData>()->nameTerm.Key, "quest/flour");
    EXPECT_EQ(quests[0]->Data->As<DefaultQuestData>()->giver->AssetName, "miller");
    EXPECT_EQ(quests[0]->GetFirstReward()->As<FreeTicketQuestElement>()->Type, FreeTicketType::SkipSpawnerTimer);
    EXPECT_FALSE(quests[1]->CanBeComplete);
    EXPECT_FALSE(quests[1]->Data);
}

TEST_F(QuestsManagerTest, SkipsOnlyTheSavedQuestsThatCannotBeRebuilt) {
    const std::string resource = R"({"__type":"Fernhollow.General.GameResources.ResourceQuestElementSave","amount":7,)";
    const std::string ticket = R"({"__type":"Fernhollow.General.FreeTickets.Quests.FreeTicketQuestElementSave",)";
    // A bad record costs only its own quest, even if another of its requirements is valid, and its
    // ID appears in the error. A giver that is not found does not stop the last quest from
    // loading.
    WriteSave(
        "QuestsSaveData",
        R"({"saves":[{"ID":"torn ticket","Rewards":[)" + ticket + R"("TicketType":"torn"}]},)" +
            R"({"ID":"uncountable","Requires":[)" + ticket + R"("TicketType":""}]},)" +
            R"({"ID":"unknown resource","Requires":[)" + resource + R"("type":2},)" + resource + R"("type":99}]},)" +
            R"({"ID":"sound","Data":{"__type":"Fernhollow.General.Quests.DefaultQuestDataSave","giver":"gone"},)" +
            R"("Requires":[)" + resource + R"("type":2}]}]})");
    Boot();

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("torn ticket"), HasSubstr("uncountable"), HasSubstr("unknown resource")));
    ASSERT_THAT(*Quests().GetActiveQuests(), SizeIs(1));
    // 6 + 1 coins meet the saved amount of 7, so type 2 in the records means coins.
    Resources().AddResource(Coins, 1, "Test");
    EXPECT_TRUE(Quests().GetActiveQuests()->front()->CanBeComplete);
}

}  // namespace
}  // namespace Fernhollow
