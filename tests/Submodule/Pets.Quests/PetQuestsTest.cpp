/*
 * Drives pet wishes through their whole life: scripted start quests, generated ones, rewards,
 * replacement and removal when a pet is ready to evolve. The fixture feeds small settings to the
 * real sources and handlers, and most tests adopt a fox and watch its row of wishes or the events
 * around it. Others call the generator's formulas directly on a prepared generation state. The
 * last two tests cover order chains and the order pool, and dispose the wish source first so that
 * its quests don't mix with theirs.
 */
#include <set>

#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestSettings.h"
#include "Submodule/Brook.Quests/PetChains/BrookAdditionalQuestsManager.h"
#include "Submodule/Brook.Quests/Pool/BrookPoolQuestSource.h"
#include "Submodule/Brook.Quests/Pool/BrookQuestPool.h"
#include "Submodule/Brook.Quests/Pool/BrookStartQuestSource.h"
#include "Submodule/Pets.Quests/Data/PetDemandQuestElement.h"
#include "Submodule/Pets.Quests/Data/PetEvolutionPointsQuestElement.h"
#include "Submodule/Pets.Quests/Generator/ChainSupply.h"
#include "Submodule/Pets.Quests/Generator/QuestChoices.h"
#include "Submodule/Pets.Quests/Generator/QuestGenerator.h"
#include "Submodule/Pets.Quests/Generator/QuestRewards.h"
#include "Submodule/Pets.Quests/PetLevelProvider.h"
#include "Submodule/Pets.Quests/PetsExcitedStateManagerAndQuestsMediator.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/Pets.Quests/Rewards/PetDemandQuestResourcesHandler.h"
#include "Submodule/Pets.Quests/Rewards/PetEvolutionPointsQuestResourcesHandler.h"
#include "Submodule/Pets.Quests/Sources/QuestGeneratorWithStartedChains.h"
#include "Submodule/Pets.Quests/Sources/StartedQuestsSource.h"
#include "tests/Core/Pets/Support/PetsTest.h"

namespace Fernhollow {

namespace {

using namespace QuestGeneratorFormulas;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class PetQuestsTest : public PetsTest, public IStoredItems {
protected:
    void Prepare() override {
        PetsTest::Prepare();
        // The anchors make both demands share one chain list and both pet levels share one set of
        // two difficulties. The tests rely on the amounts 1 and 2 to tell those difficulties
        // apart.
        AddSettings("Fernhollow.Submodule.Pets.Quests.QuestGeneratorSettings", R"(
DemandWithMergeChains:
  - { DemandId: food, WeightedMergeChains: &chains [[1, leaf], [1, shell], [1, key]] }
  - { DemandId: play, WeightedMergeChains: *chains }
QuestDifficultByPlayerLevel: { 1: 1 }
RewardProportionByDemandsCount: { 1: 1, 2: 0.5 }
AllMergeChainModels: [key, leaf]
ReplaceMainItemChance: 100
PetQuestSettings:
  - PetId: fox
    SettingsByLevel: { 0: &level { DemandPointsMultiplier: 5, Settings: [[1, 1, []], [2, 2, []]] }, 1: *level })");
        // The IDs A to D form the fox's script at level 0. Only A requires items and only B pays
        // rewards, which lets a test tell what each one caused.
        AddSettings("PetStartedQuestsSettings", R"(
Chains:
  - PetID: fox
    QuestsByLevel:
      0:
        - { ID: A, requires: [{ __type: MergeItemQuestElement, entityModel: leaf_1, amount: 3 },
                              { __type: MergeItemQuestElement, entityModel: leaf_2, amount: 1 }] }
        - { ID: B, rewards: [{ __type: PetDemandQuestElement, TargetPetID: fox, TargetDemandID: food, amount: 4 },
                             { __type: PetEvolutionPointsQuestElement, TargetPetID: fox, amount: 2 }] }
        - { ID: C }
        - { ID: D })");
    }

    void Install(DiContainer& container) override {
        PetsTest::Install(container);
        // The fixture itself is the item storage and reports it empty, so what the player owns is
        // decided by the board.
        container.BindInstance(*this).As<IStoredItems>();
        container.Bind<StartedQuestsSource>().AsSelf().As<ILoader>().As<ISaveEntity>();
        container.Bind<QuestGenerator>().AsSelf().As<ILoader>().As<ISaveEntity>();
        for (const Type* service :
             {&TypeOf<QuestGeneratorWithStartedChains>(), &TypeOf<PetsQuestsSource>(),
              &TypeOf<PetDemandQuestResourcesHandler>(), &TypeOf<PetEvolutionPointsQuestResourcesHandler>(),
              &TypeOf<PetsExcitedStateManagerAndQuestsMediator>()}) {
            container.Bind(*service).AsSelf().AsInterfaces().Eager();
        }
        // Gives each loaded chain the same coefficient, so this setting makes no chain harder than
        // another.
        for (MergeChainModel* chain : AssetLibrary::Current().LoadAll<MergeChainModel>()) {
            const auto weights = New<QuestMergeChainModelSettings>();
            weights->DifficultCoefficient = 1;
            chain->settings.emplace_back(weights);
        }
    }

    PetsQuestsSource& Wishes() { return Get<PetsQuestsSource>(); }
    // Dereferences the lookup directly, so the fox needs a row of wishes before this is called.
    const PetQuestModels& Row() { return *Wishes().TryGetQuestsForPet("fox"); }
    bool Grant(int index) { return Quests().TryCompleteQuest(*Row().at(index)->Quest, "Test", true); }

    Names IDs() {
        Names ids;
        for (const auto& model : Row()) ids.push_back(model->ID());
        return ids;
    }

    /// A generation for the fox, with the leaves selected.
    QuestGeneration Generation() {
        // Overwrites the whole args member. A test that wants a blacklist or active quests must
        // set them after this call, or they are lost.
        args = {.PlayerLevel = 1, .Pet = PetOf(), .Board = MainBoard(), .InventoryModel = this};
        QuestGeneration generation{args, Get<AssetsManager>().RequireModuleSettings<Pets::QuestGeneratorSettings>()};
        // Choosing the chain here lets a test call the item formulas without running the chain
        // selection first.
        generation.state.SelectedMergeChain = MergeChainModel::ChainByID("leaf");
        return generation;
    }

    static Ref<BrookQuestChain> Chain(const std::string& id) {
        auto chain = New<BrookQuestChain>();
        chain->ID = id;
        // Chain("young") holds the orders young1 and young2. They require nothing, so they can be
        // completed at once.
        for (const char* number : {"1", "2"}) chain->Quests.emplace_back(Deal({}))->ID = id + number;
        return chain;
    }

    QuestGeneratorArgs args;

private:
    std::vector<EntityInstance*> StoredItems() const override { return {}; }
};

/// Hands out empty wishes, and notes how many open wishes each was drawn against: of all pets, and of its own pet.
class WishSpy final : public IQuestSource {
public:
    Ref<Quest> TryGetQuest(const std::string&, const QuestList& activeQuests, const QuestList& currentPetQuests,
                           const std::vector<std::string>&) override {
        // Noting the draw before naming the quest makes the first wish w1.
        seen.emplace_back(activeQuests.size(), currentPetQuests.size());
        const auto quest = New<Quest>();
        quest->ID = "w" + std::to_string(seen.size());
        return quest;
    }

    std::vector<std::pair<size_t, size_t>> seen;
};

class WishSourceTest : public PetQuestsTest {
protected:
    void Install(DiContainer& container) override {
        // Calls the install of PetsTest and skips that of PetQuestsTest, which would bring in the
        // scripted and generated sources. The wishes then come from the spy.
        PetsTest::Install(container);
        container.BindInstance(*spy).As<IQuestSource>();
        container.Bind<PetsQuestsSource>().AsSelf().AsInterfaces().Eager();
    }

    Ref<WishSpy> spy = New<WishSpy>();
};

TEST_F(WishSourceTest, APetsWishIsDrawnAgainstItsOwnWishesAndNoOtherPets) {
    Begin();
    Adopt();
    Adopt("owl", "nest");
    Wishes().RefreshQuests("owl", 1);
    // Forgets the draws made for the owl and during the adoptions, so that only the fox's refresh
    // is checked.
    spy->seen.clear();
    Wishes().RefreshQuests("fox", 3);
    // The first number stays 0 although the owl has a wish open. The second grows as the fox's row
    // fills: 0, 1, 2.
    EXPECT_THAT(spy->seen, ElementsAre(Pair(0, 0), Pair(0, 1), Pair(0, 2)));
}

TEST_F(PetQuestsTest, AGrantedWishPaysExcitesAndIsReplacedAndTheScriptRunsOnce) {
    Begin();
    Adopt();
    Wishes().RefreshQuests("fox", 3);
    // The model names leaf_2 before leaf_1, the reverse of the order in the script.
    EXPECT_EQ(Row().front()->RequiresItems(), "leaf_2,leaf_1");
    Names news;
    Wishes().OnQuestDestroyed.Add(this, [&](PetQuestModel& model) { news.push_back("-" + model.ID()); });
    Wishes().OnQuestCompleted.Add(this, [&](PetQuestModel& model) { news.push_back("!" + model.ID()); });
    Wishes().OnQuestCreated.Add(this, [&](Quest& quest) { news.push_back("+" + quest.ID); });
    Wishes().OnQuestsChanged.Add(this, [&](const std::string& petID) { news.push_back(petID); });
    // Index 1 is B in the row A, B, C.
    ASSERT_TRUE(Grant(1));
    // The old wish is destroyed before it is announced as completed. Its replacement D follows,
    // and the notice that the fox's row changed comes last, when the row is settled.
    EXPECT_THAT(news, ElementsAre("-B", "!B", "+D", "fox"));
    EXPECT_EQ(Food().Points(), 29);
    // These are the 2 evolution points B pays.
    EXPECT_EQ(PetOf().Evolution().Points(), 2);
    EXPECT_TRUE(Excitement().IsStateActive("fox"));

    Reload();
    // The replacement went to the end of the row, and the reload keeps that order. B doesn't
    // return, so progress through the script is saved too.
    EXPECT_THAT(IDs(), ElementsAre("A", "C", "D"));
    Grant(1);
    // D was the last scripted quest, so granting C brings a generated wish, recognised by its
    // 36-character ID.
    EXPECT_THAT(IDs(), ElementsAre("A", "D", SizeIs(36)));

    Wishes().ChangeQuestForPet("fox", {Some(1, "key_1")});
    // The changed quest doesn't take A's place: A leaves the front, the others move up and the new
    // one joins at the end.
    EXPECT_THAT(IDs(), ElementsAre("D", SizeIs(36), ""));
}

TEST_F(PetQuestsTest, ARipePetLosesItsWishesOneByOneAndEvolvingBringsNewOnes) {
    Begin();
    Pet& fox = Adopt();
    Wishes().RefreshQuests("fox", 3);
    std::vector<size_t> left;
    // The handler reads the row during the event. Sizes of 2, 1 and 0 show that each wish has left
    // the row before its destruction is announced.
    Wishes().OnQuestDestroyed.Add(this, [&] { left.push_back(Row().size()); });
    Ripen(fox);
    // Becoming ripe removes nothing at once. The wishes go during the next frames, so code that
    // runs in between still sees all three.
    EXPECT_THAT(Row(), SizeIs(3));
    Frames(2);
    EXPECT_THAT(left, ElementsAre(2, 1, 0));
    EXPECT_THAT(*Quests().GetActiveQuests("Pets"), IsEmpty());

    fox.Evolve();
    std::set<std::string> items;
    // Three letters are enough to tell the chains apart. Three different prefixes from three
    // wishes mean each wish drew on another chain.
    for (const auto& model : Row()) items.insert(model->RequiresItems().substr(0, 3));
    EXPECT_THAT(items, ElementsAre("key", "lea", "she"));
}

TEST_F(PetQuestsTest, APetThatEvolvesAtOnceKeepsItsFreshWishes) {
    Begin();
    Ripen(Adopt());
    // Evolving before the next frame overtakes the delayed removal that ripening has set off.
    // Three frames are more than that removal takes in the test above, so a leftover one would
    // empty the new row.
    PetOf().Evolve();
    Frames(3);
    EXPECT_THAT(Row(), SizeIs(3));
}

TEST_F(PetQuestsTest, DifficultiesCycleFromWhateverIndexWasSaved) {
    Begin();
    Adopt();
    const QuestGeneration generation = Generation();
    // The index is advanced first and then used: 0 becomes 1, and 1 wraps to 0. A negative index
    // and the largest int both land on 0, so a damaged saved value neither overflows nor reads
    // outside the list.
    for (auto [index, next] : {std::pair{0, 1}, {1, 0}, {-5, 0}, {std::numeric_limits<int>::max(), 0}}) {
        const auto quest = QuestGenerator::GenerateQuest(index, args, generation.settings, false);
        EXPECT_EQ(index, next);
        // The last reward shows which difficulty was taken. Starting from 0 the second entry is
        // used, and it gives 2.
        EXPECT_EQ(quest->rewards.back()->amount, next + 1);
    }
    int index = 0;
    // Without food no main item is found. The result is an empty reference with two logged errors,
    // not an exception.
    args.DemandBlacklist = {"food"};
    EXPECT_FALSE(QuestGenerator::GenerateQuest(index, args, generation.settings, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Main item not selected"), HasSubstr("Quest is null")));
}

TEST_F(PetQuestsTest, ItemsFollowTheDifficultyAndRewardsTheirWorth) {
    Begin();
    Ripen(Adopt());
    PetOf().Evolve();
    QuestGeneration generation = Generation();
    // Each pass adds its item to the same state. 0 and 0.5 give leaf_1, 4 gives leaf_3, and 6 and
    // 100 give leaf_4, so difficulties beyond either end settle on the nearest item.
    for (float difficulty : {0.f, 0.5f, 4.f, 6.f, 100.f}) {
        generation.state.ItemDifficult = difficulty;
        SelectMergeItem(generation);
    }
    EXPECT_EQ(generation.state.DescribeRequires(" "), "leaf_1:2 leaf_3:1 leaf_4:2");

    SelectNextQuestSettings(generation);
    generation.state.DemandPointsMultiplier = 5;
    // One leaf_1, one leaf_3 and two leaf_4 remain. With worths of 1, 4 and 8 they make 21, and
    // the multiplier of 5 turns that into 105. Two demands get half each, 52.5, which becomes 52.
    // The final 2 is the evolution points reward.
    generation.state.QuestRequires.front()->amount = 1;
    generation.state.MainDemand = Food();
    std::vector<int> amounts;
    for (const auto& reward : CreateQuestReward(generation)) amounts.push_back(reward->amount);
    EXPECT_THAT(amounts, ElementsAre(52, 52, 2)) << "half of 105 rounds to even";
}

TEST_F(PetQuestsTest, ChoicesLeanOnWhatThePlayerOwns) {
    Begin();
    Adopt();
    QuestGeneration generation = Generation();
    SelectAdditionalMergeChain(generation);
    EXPECT_EQ(generation.state.SelectedMergeChain->ID, "key") << "the first, without any generator";
    // Tree_1 supplies leaves. With it on the board the choice moves from the first listed chain to
    // the one the player can produce, and its charge is 4.
    Put("tree_1", {0, 0});
    SelectAdditionalMergeChain(generation);
    const MergeChainModel& leaves = *generation.state.SelectedMergeChain;
    EXPECT_EQ(leaves.ID, "leaf");
    EXPECT_EQ(GetSpawnerCharge(args, leaves), 4);
    EXPECT_THAT(GetAvailableMergeChainModels(args, generation.settings, Food()), SizeIs(2));

    Put("leaf_3", {1, 0});
    // The cobweb matters: a covered leaf_4 is not offered as a replacement below, although it is
    // the higher item.
    Put("leaf_4", {2, 0}, {"cobweb"});
    args.ActiveQuests = {Deal({Some(3, "leaf_2")})};
    const EntityModel& first = *SelectMergeItem(generation);
    EXPECT_EQ(CalcChainBalance(args, generation.state, leaves), 1);
    // ReplaceMainItemChance is 100 in the settings, so the test can count on the swap. The
    // uncovered leaf_3 takes the place of the item selected first.
    ReplaceMainItem(generation, first);
    EXPECT_EQ(generation.state.DescribeRequires(" "), "leaf_3:1");
}

TEST_F(PetQuestsTest, EvolutionPointsCanBeAPrice) {
    Begin();
    Adopt();
    Pets().AddEvolutionPoints("fox", 2, false);
    const auto price = New<PetEvolutionPointsQuestElement>();
    price->TargetPetID = IDBinding("fox");
    price->amount = 2;
    EXPECT_TRUE(Exchange().TryTakeResource(*price, "Test"));
    // The first payment used up both points. The second is refused and leaves the balance at 0
    // instead of driving it negative.
    EXPECT_FALSE(Exchange().TryTakeResource(*price, "Test"));
    EXPECT_EQ(PetOf().Evolution().Points(), 0);
}

TEST_F(PetQuestsTest, WishPointsForAnUnknownPetOrWishAreRefusedWithTheReason) {
    Begin();
    Adopt();
    const std::string tag = "[Fernhollow.Submodule.Pets.Quests.PetDemandQuestResourcesHandler] ";
    struct Case {
        const char* pet;
        const char* demand;
        std::string warning;
    };
    // Each case has one wrong ID, so the warning has to name the pet or the demand that failed.
    // Asking whether the reward can be given is enough to log it.
    for (const Case& each : {Case{"wolf", "food", tag + "Demand points can't be added! Pet not found wolf"},
                             Case{"fox", "sleep", tag + "Demand points can't be added! Demand not found sleep"}}) {
        const auto reward = New<PetDemandQuestElement>();
        reward->TargetPetID = IDBinding(each.pet);
        reward->TargetDemandID = IDBinding(each.demand);
        reward->amount = 1;
        EXPECT_FALSE(Exchange().CanGiveResources({reward})) << each.warning;
        EXPECT_THAT(Lines(), testing::Contains(each.warning));
    }
}

TEST_F(PetQuestsTest, APetsOrderChainsOpenByLevelAndRunOneOrderAtATime) {
    Begin();
    // Without this the fox's wishes would join the active list, and the loop below runs only while
    // exactly one order is open.
    Wishes().Dispose();
    const auto levels = New<PetLevelProvider>(Pets());
    const auto chains = New<BrookAdditionalQuestsManager>(Get<SaveManager>(), *levels, Quests());
    chains->AllPetQuests = {{IDBinding("fox"), 0, Chain("young")}, {IDBinding("fox"), 1, Chain("old")}};
    chains->Load();
    // This refers to the live list, so the loop sees each order appear and vanish without asking
    // again.
    const QuestList& active = *Quests().GetActiveQuests();
    EXPECT_THAT(active, IsEmpty());

    // The fox passes from level 0 to level 1 here, which makes both chains eligible. They still
    // run one after the other, the level 0 chain first.
    Ripen(Adopt());
    PetOf().Evolve();
    Names order;
    // Ends when both chains are used up. Two orders open together would end it too, and the
    // expected sequence would then be cut short.
    while (active.size() == 1) {
        order.push_back(active.front()->ID);
        Quests().TryCompleteQuest(*active.front(), "Test");
    }
    EXPECT_THAT(order, ElementsAre("young1", "young2", "old1", "old2"));
}

TEST_F(PetQuestsTest, ThePoolFollowsTheStartChainAndAvoidsActiveAndCompletedOrders) {
    Begin();
    Wishes().Dispose();
    const auto start = New<BrookStartQuestSource>(Get<SaveManager>());
    const auto pool = New<BrookQuestPool>(Get<SaveManager>());
    const auto source = New<BrookPoolQuestSource>(start, Quests(), Get<SaveManager>(), *pool);
    start->Load();
    source->Load();
    // The chain and the pool are filled after loading, and the source still picks them up when
    // asked.
    start->QuestChain = Chain("start");
    pool->AddQuestsToPool(Chain("pool"));

    EXPECT_EQ(source->TryGetQuest()->ID, "start1");
    // Asking again is enough to move along the start chain; start1 need not be completed first.
    EXPECT_EQ(source->TryGetQuest()->ID, "start2");
    // The start chain is used up, so this order comes from the pool. It becomes active, the next
    // one drawn is completed, and with both pool orders excluded nothing is left to offer.
    Quests().AddQuest(*source->TryGetQuest());
    Quests().TryCompleteQuest(*source->TryGetQuest(), "Test");
    EXPECT_FALSE(source->TryGetQuest());
}

}  // namespace

}  // namespace Fernhollow
