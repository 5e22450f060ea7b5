/*
 * Plays the row of order cards on the merge board: its sorting, scrolling, arrows, Give button and
 * shop sign. Most tests add orders straight to the quest manager, let the game run for a moment so
 * that the row can catch up, and then read the quest IDs off the cards. The last test skips the
 * row and completes orders level by level, to see that new ones keep coming and that the board can
 * produce what they ask for.
 */
#include <set>

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Game/Quests/Row/MergeQuestController.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestSettings.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestsManager.h"
#include "Submodule/MergePanels/HUD/InboxController.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;

class OrdersTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        Run("wait 1");
    }

    static SceneObject& Row() { return Scenes::Current().FindComponent<MergeQuestController>()->GetObject(); }
    static std::vector<MergeQuestView*> Cards() { return Row().GetComponentsInChildren<MergeQuestView>(); }
    // Cards are addressed by their current place in the row, so an index goes stale when the row
    // is sorted again. at() throws if there is no such card.
    static Button& GiveButton(int card) {
        return *Cards().at(card)->GetObject().Find("Head/Give")->GetComponent<Button>();
    }
    static Names Shown() {
        Names ids;
        for (const MergeQuestView* card : Cards()) ids.push_back(card->GetQuest()->ID);
        return ids;
    }

    // Registers a board order for one piece of the item. A level above the player's gives a locked
    // card. The card itself may come later, so callers usually run the game before looking at the
    // row.
    static Quest& AddOrder(const std::string& id, const std::string& item, int level = 0) {
        const auto data = New<BrookQuestData>();
        data->RequiredLevel = level;
        const auto quest = New<Quest>();
        quest->ID = id;
        quest->Category = BoardQuests::CATEGORY;
        quest->Data = data;
        quest->requirements.emplace_back(New<MergeItemQuestElement>(*EntityModel::ByName().At(item), 1));
        Get<QuestsManager>().AddQuest(*quest);
        return *quest;
    }
};

TEST_F(OrdersTest, AFilledOrderJumpsIntoViewPaysAndMakesWayForItsFollowUp) {
    for (const char* id : {"a", "b", "c", "d"}) AddOrder(id, "pond_7");
    Run("wait 1\n tap name:Quests/Right\n wait 1");
    const auto& scroll = *Row().GetComponentInChildren<ScrollView>();
    EXPECT_GT(scroll.NormalizedPosition().x, 0.1f);
    // Newer orders stand before older ones, so adding a, b, c, d reads d, c, b, a, with the
    // starting order last.
    EXPECT_THAT(Shown(), ElementsAre("d", "c", "b", "a", "first_bud"));

    // The second drag picks up what the first one left at 3,4 and brings it to 4,5. That fills
    // first_bud, which moves to the front while the row scrolls back to its start.
    Run("drag cell:2,4 cell:3,4\n drag cell:3,4 cell:4,5\n wait 1");
    EXPECT_THAT(Shown(), ElementsAre("first_bud", "d", "c", "b", "a"));
    EXPECT_NEAR(scroll.NormalizedPosition().x, 0, 0.01f);
    SceneObject& pay = *Cards().at(0)->GetObject().Find("Head/Rewards/ResourceReward");
    EXPECT_TRUE(GiveButton(0).GetObject().ActiveInHierarchy());
    EXPECT_TRUE(pay.ActiveInHierarchy()) << "the pay stays beside Give";
    EXPECT_EQ(pay.Find("Amount")->GetComponent<Label>()->Text(), "+8");

    const int coins = Balance(GameResourceType::Coins);
    Run("tap text:Give");
    EXPECT_EQ(NameAt({4, 5}), "");
    EXPECT_GT(Balance(GameResourceType::Coins), coins);
    // Straight after the tap the finished card is still in the row and its follow-up is not. The
    // swap shows only after another second, so checking both moments pins down the order of
    // events.
    EXPECT_THAT(Shown(),
                testing::AllOf(testing::Contains("first_bud"), testing::Not(testing::Contains("two_sprouts"))));
    Run("wait 1");
    EXPECT_THAT(Shown(),
                testing::AllOf(testing::Contains("two_sprouts"), testing::Not(testing::Contains("first_bud"))));

    // The row must come back from the save with the same cards in the same order, not merely the
    // same set.
    const Names before = Shown();
    Restart();
    Run("wait 1");
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Get<BrookQuestsManager>().CompletedQuestsCount(), 1);
}

TEST_F(OrdersTest, AnArrowMovesTheRowByOneCardAndIgnoresWhatIsSwitchedOff) {
    for (const char* id : {"a", "b", "c", "d", "e"}) AddOrder(id, "pond_7");
    SceneObject& content = Row().GetComponentInChildren<ScrollView>()->Content();
    // An inactive child of an odd size among the cards. If the arrows counted it, their step would
    // be off and the gap checked below would change.
    SceneObject& hidden = SceneObject::Create("Hidden", &content);
    hidden.SetActive(false);
    hidden.SetSize({111, 111});
    // Distance from a card's right edge to the right edge of the scroll window, the content's
    // parent. After one step right the third card, index 2, should end about 4 units inside the
    // window.
    const auto gapAfter = [&](int card) {
        return content.Parent()->WorldRect().max.x - Cards().at(card)->GetObject().WorldRect().max.x;
    };

    Run("wait 1\n tap name:Quests/Right\n wait 1");
    EXPECT_NEAR(gapAfter(2), 4, 1);
    Run("tap name:Quests/Left\n wait 1");
    EXPECT_NEAR(content.AnchoredPosition().x, 0, 1);
    EXPECT_FALSE(Row().Find("Left")->ActiveSelf());
}

// Cards scroll away inside their window, which ends before the inbox and the arrows begin.
TEST_F(OrdersTest, TheRowScrollsInAWindowOfItsOwnBesideTheInboxAndTheArrows) {
    for (const char* id : {"a", "b", "c", "d"}) AddOrder(id, "pond_7");
    Run("wait 1\n tap name:Quests/Right\n wait 1");
    // One step right leaves cards beyond both ends of the window, so both arrows are active and
    // their edges can be compared with it.
    const Rect window = Row().GetComponentInChildren<ScrollView>()->Viewport().WorldRect();
    const auto& inbox = Scenes::Current().FindComponent<InboxController>()->GetObject();
    EXPECT_GE(window.min.x, inbox.WorldRect().max.x);
    EXPECT_GE(window.min.x, Row().Find("Left")->WorldRect().max.x);
    EXPECT_LE(window.max.x, Row().Find("Right")->WorldRect().min.x);
    EXPECT_TRUE(Row().Find("Left")->ActiveSelf() && Row().Find("Right")->ActiveSelf());
}

TEST_F(OrdersTest, AnOrderThatGoesWhileItWaitsForItsCardNeverGetsOne) {
    Get<QuestsManager>().RemoveQuest(*Cards().at(0)->GetQuest());
    AddOrder("stays", "pond_7");
    // Added and removed with no game time between, so the order is gone before the row can build
    // its card. The order added just before it must still get one.
    Get<QuestsManager>().RemoveQuest(AddOrder("goes", "pond_7"));
    Run("wait 1");
    EXPECT_THAT(Shown(), ElementsAre("stays"));
}

TEST_F(OrdersTest, ALockedCardStandsLastAndNeverOffersToGive) {
    AddOrder("locked", "pond_7", 9);
    // The wanted item lies on the board, so the level alone keeps Give hidden.
    Put("pond_7", {3, 5});
    EXPECT_THAT(Shown(), ElementsAre("first_bud", "locked"));
    EXPECT_FALSE(GiveButton(1).GetObject().ActiveSelf());
}

TEST_F(OrdersTest, ARefusedOrderCanStillBeGivenLater) {
    Quest& order = *Cards().at(0)->GetQuest();
    // Marks the order as filled although the board lacks the item, so Give can be tapped and is
    // then refused. The card must stay, and a second tap must work once flower_3 is really there.
    order.requirements.at(0)->SetAvailableAmount(1);
    Run("wait 1\n tap text:Give\n wait 1");
    ASSERT_THAT(Shown(), ElementsAre("first_bud"));

    Put("flower_3", {3, 5});
    Run("wait 1\n tap text:Give\n wait 1");
    EXPECT_THAT(Shown(), testing::Not(testing::Contains("first_bud")));
}

TEST_F(OrdersTest, AnItemThatTheMarketSellsCarriesItsSign) {
    Get<ExchangeManager>().TryGiveResource(*New<ResourceQuestElement>(GameResourceType::Experience, 200), "Test");
    auto& shop = Get<MergeItemsShopManager>();
    shop.GenerateSlots();
    const auto& items = EntityModel::Objects();
    // Takes whichever item the shop has drawn instead of a fixed ID, so the test does not depend
    // on what the slots contain.
    const auto sold = std::ranges::find_if(items, [&](const EntityModel* item) { return shop.HasItem(item->ID); });
    ASSERT_NE(sold, items.end());

    AddOrder("sold", (*sold)->ID);
    AddOrder("unsold", "pond_7");
    Run("wait 1");
    const auto hasSign = [](const char* id) {
        // The card is looked up by ID because its place depends on how the row is sorted.
        const SceneObject& card = Cards().at(IndexOf(Shown(), id))->GetObject();
        return card.GetComponentInChildren<QuestRequireElement>()->ShopSign->ActiveSelf();
    };
    EXPECT_TRUE(hasSign("sold"));
    EXPECT_FALSE(hasSign("unsold"));
}

/// Whether an uncovered generator on the board makes the item, or something that merges into it.
bool CanBeMade(const EntityModel& item) {
    const auto& wanted = MergeItemBaseSettings::Of(item);
    return std::ranges::any_of(Drive::Service<MergeCoreManager>().AvailableItems, [&](const auto& source) {
        // Items without spawner settings give null and are skipped before their covers are read. A
        // covered generator does not count either, even if its chain matches.
        const auto* generator = source->model->template GetSettings<MergeItemSpawnerBaseSettings>();
        return generator && MergeItemBaseBehaviour::Of(*source).covers.empty() &&
               generator->HasChainItem(*wanted.chain, wanted.itemLevel);
    });
}

TEST_F(OrdersTest, TheRowNeverRunsDryNorAsksForWhatCannotBeMade) {
    auto& quests = Get<QuestsManager>();
    const auto& level = Get<IPlayerLevelProvider>();
    std::set<std::string> scripted;
    for (int reached = 1; reached <= 15; ++reached) {
        // Experience is added in tens until the wanted level is reported. If an earlier step
        // already reached it, nothing is added.
        while (level.Get() < reached) {
            Get<ExchangeManager>().TryGiveResource(*New<ResourceQuestElement>(GameResourceType::Experience, 10),
                                                   "Test");
        }
        // Each round completes the orders open at that moment, so the next round sees what
        // replaced them. Six rounds at each of 15 levels gives the scripted chains time to run
        // through.
        for (int round = 0; round < 6; ++round) {
            QuestList open = BoardQuests::Active(quests);
            // Orders that require nothing are dropped first. They are neither completed here nor
            // recorded as scripted, which is why the final check expects their IDs to be absent.
            std::erase_if(open, [](const auto& quest) { return !quest->HasRequires(); });
            ASSERT_FALSE(open.empty()) << "at level " << reached;
            for (const auto& quest : open) {
                for (const auto& required : quest->requirements) {
                    const EntityModel& item = *required->As<MergeItemQuestElement>()->entityModel;
                    EXPECT_TRUE(CanBeMade(item)) << item.ID << " at level " << reached;
                }
                if (BoardQuests::DataOf(*quest)->QuestType == QuestType::Predefined) scripted.insert(quest->ID);
                quests.TryCompleteQuest(*quest, "Test", true);
            }
        }
    }
    // A scripted order that requires something must have come up by level 15, so a chain that
    // stalls halfway is caught here.
    for (const BrookQuestChain* chain : AssetLibrary::Current().LoadAll<BrookQuestChain>()) {
        for (const auto& quest : chain->Quests)
            EXPECT_EQ(scripted.contains(quest->ID), quest->HasRequires()) << quest->ID;
    }
}

}  // namespace
}  // namespace Fernhollow
