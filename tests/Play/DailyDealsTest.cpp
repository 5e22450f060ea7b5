/*
 * Checks how the daily deals are drawn, sold, refilled and restored from a save, and how the
 * chains on the board steer what they offer. Tests change the live settings, quests or saved data
 * and then have the manager draw again or the game restart, which normally leaves three offers.
 * The last test turns to the bank offers generator, which picks goods from what the generators on
 * the board make and sets their prices.
 */
#include <set>

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Game/BankOffers/DailyDeals/DailyDealsManager.h"
#include "Game/BankOffers/DailyDeals/DailyDealsSettings.h"
#include "Game/BankOffers/Generator/BankOffersGenerator.h"
#include "Game/BankOffers/Generator/CurrencyConverts.h"
#include "General/Quests/QuestsManager.h"
#include "tests/Play/Support/ShopPlayTest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;

class DailyDealsTest : public ShopPlayTest {
protected:
    // Set in the constructor, so that it already holds when SetUp runs.
    DailyDealsTest() { options.sandbox = true; }

    static DailyDealsManager& Deals() { return Get<DailyDealsManager>(); }
    static Names Goods() {
        Names goods;
        for (const auto& offer : Deals().Offers()) goods.push_back(fmt::format("{} x{}", offer->Item->ID, offer->Left));
        return goods;
    }
};

TEST_F(DailyDealsTest, ASoldOutOfferIsReplacedInPlaceAfterItsCooldownOrARestart) {
    Run("tap name:Top/Energy\nwait 1\ntap name:More/Go\nwait 1\ntap text:Free\nwait 1");
    // Holds on to the offer object itself, so the later checks show that this same object was
    // refilled, not swapped for a new one.
    const Ref<DailyDealsOffer> gift = Deals().Offers().front();
    EXPECT_EQ(gift->Left, 0);
    EXPECT_EQ(InboxCount(), 1);
    Run("clock +601\nwait 0.5");
    EXPECT_GT(gift->Left, 0);
    EXPECT_EQ(gift->SlotID, "gift");

    const Names goods = Goods();
    ASSERT_TRUE(Deals().BuyOffer(*Deals().Offers()[2], nullptr));
    Restart(5);
    // The first two places must come back unchanged. The third is drawn at random, so it is merely
    // required to have stock.
    EXPECT_THAT(Goods(), ElementsAre(goods[0], goods[1], testing::Not(testing::EndsWith("x0"))));
}

TEST_F(DailyDealsTest, APlaceThatGetsNoOfferStaysEmptyOverARestart) {
    Get<SaveManager>().Save();
    // With nothing to choose from, the third place cannot be filled, which leaves two offers.
    Settings<DailyDealsSettings>().Slots[2]->Offers.clear();
    Deals().RecreateAllOffers();
    ExpectError("Cant generate offer for part");
    Restart();
    EXPECT_EQ(Deals().Offers().size(), 2);
}

TEST_F(DailyDealsTest, ASaveWithoutItsItemOrPriceIsDrawnAnew) {
    Tamper<DailyDealsSaveData>([](auto& save) { save.Offers[1].ItemID = "gone"; });
    ExpectError("no longer fits");
    Tamper<DailyDealsSaveData>([](auto& save) { save.Offers[1].Price = nullptr; });
    ExpectError("no longer fits");
    // The spoilt place is filled again, not dropped.
    EXPECT_EQ(Deals().Offers().size(), 3);
}

TEST_F(DailyDealsTest, AnOrderForAnItemThatIsGoneDoesNotStopTheDraw) {
    const auto& order = Get<QuestsManager>().GetActiveQuests("BrookQuest")->front();
    // A new element with no item set stands for the lost one. It is taken out again right after
    // the draw.
    order->requirements.emplace_back(New<MergeItemQuestElement>());
    Deals().RecreateAllOffers();
    order->requirements.pop_back();
    EXPECT_EQ(Deals().Offers().size(), 3);
}

TEST_F(DailyDealsTest, TheChainThatIsShortWeighsMost) {
    Settings<DailyDealsSettings>().MaxDemandItemsWithSameChain = 9;
    ClearBoard();
    Put("flower_1", {1, 1});
    // The crate keeps this flower out of the sum: 4 wanted less 1 for flower_1 gives the 3 added
    // below, while bake_3 takes 4 off its own chain.
    Put("flower_5", {2, 1}, {"crate"});
    Put("bake_3", {3, 1});
    const ChainWeights weights = Deals().GetStartBoardBalance();
    // The first order asks for a flower worth 4.
    EXPECT_EQ(weights.At(MergeChainModel::ChainByID("flower")), 16386 + 3);
    EXPECT_EQ(weights.At(MergeChainModel::ChainByID("bake")), 16386 - 4);
    EXPECT_EQ(weights.At(MergeChainModel::ChainByID("pond")), 3);
}

TEST_F(DailyDealsTest, ADemandSellsTheDearestItemWithinItsWorth) {
    DailyDealsSlotSettings& slot = *Settings<DailyDealsSettings>().Slots[1];
    slot.Offers.resize(1);
    // Worth doubles with each level, so flower_3 is worth 4 and flower_4 is worth 8. A limit of 7
    // stops at flower_3 and 8 just reaches flower_4, while 0 still yields the lowest item.
    for (const auto& [worth, item] : {std::pair{0, "flower_1"}, {7, "flower_3"}, {8, "flower_4"}}) {
        slot.Offers[0].Value.LevelOrUsefulness = worth;
        // A single chain in the weights leaves the draw no other choice.
        EXPECT_EQ(Deals().GenerateOffer(slot, {{MergeChainModel::ChainByID("flower"), 1}}, 0)->Item->ID, item);
    }
}

TEST_F(DailyDealsTest, TheGeneratorOffersWhatThePlayersGeneratorsMake) {
    const auto& generator = Get<BankOffersGenerator>();
    ClearBoard();
    EXPECT_EQ(generator.GetRandomGeneratorFigure(), nullptr);
    EXPECT_EQ(generator.GetRandomFigureFromGenerators(), nullptr);

    Put("basket_4", {1, 1});
    std::set<std::string> drawn;
    // One weight alone is above zero, which fixes the kind of offer. A hundred draws make it very
    // unlikely that one of the three flowers is missed, and the set drops repeats and sorts the
    // names.
    for (int i = 0; i < 100; ++i) drawn.insert(generator.GenerateWeightedOffer(1, 0, 0, 0, 0, 0)->EntityName);
    EXPECT_THAT(drawn, ElementsAre("flower_1", "flower_2", "flower_3"));

    const Ref<BankOffer> piece = generator.GenerateWeightedOffer(0, 0, 0, 0, 0, 1);
    EXPECT_EQ(piece->EntityName, "basket_2");
    EXPECT_EQ(piece->PriceValue(), 4);
    const EntityModel* high = EntityModel::ByName().At("basket_4");
    EXPECT_EQ(generator.GeneratePrice(high, BuyingType::Soft, BankOfferCategoryType::GeneratorObject), 5 * 2 * 7 * 2);
    EXPECT_EQ(Get<CurrencyConverts>().ConvertSoftToHard(12), 2);
    // One more than 12 already costs another unit, so a part of a unit is rounded up.
    EXPECT_EQ(Get<CurrencyConverts>().ConvertSoftToHard(13), 3);
}

}  // namespace

}  // namespace Fernhollow
