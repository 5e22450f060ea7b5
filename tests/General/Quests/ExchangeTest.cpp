/*
 * Checks that an exchange across resources and tickets happens as a whole or not at all. The tests
 * pass deals made by the fixture's helpers to the exchange manager, then read the balances to see
 * what was applied. Elements of one kind are judged by their sum, so a list can fail although each
 * element would fit alone.
 */
#include "tests/General/Support/EconomyTest.h"

namespace Fernhollow {
namespace {

using ExchangeTest = EconomyTest;

struct UnhandledElement final : QuestElement {
    Ref<QuestElementSave> Save() const override { return nullptr; }
    void Load(const QuestElementSave&) override {}
};

TEST_F(ExchangeTest, PaysAndRewardsAcrossKinds) {
    Boot();
    // 6 - 4 leaves 2 coins, and 95 + 5 just reaches the limit of 100 crystals. Elements of None do
    // not block the deal on either side.
    EXPECT_TRUE(Exchange().TryApplyExchange(
        *Deal({Amount(4, Coins), SkipTickets(1), Amount(9, None)}, {Amount(5, Crystals), Amount(1, None)}), "Shop"));
    EXPECT_EQ(Balance(Coins), 2);
    EXPECT_EQ(Balance(Crystals), 100);
    EXPECT_EQ(Tickets().GetSpendedTicket(FreeTicketType::SkipSpawnerTimer), 1);
}

TEST_F(ExchangeTest, RefusesWithNothingChangedWhenElementsOnlyFitOneByOne) {
    Boot();
    // In turn, 5 + 5 coins exceed 6, 2 + 2 tickets exceed 3, and 95 + 3 + 3 crystals exceed 100.
    const Ref<Quest> deals[] = {
        Deal({Amount(5, Coins), Amount(5, Coins)}),
        Deal({Amount(1, Coins), SkipTickets(2), SkipTickets(2)}),
        Deal({Amount(1, Coins)}, {Amount(3, Crystals), Amount(3, Crystals)}),
    };
    for (const auto& deal : deals) EXPECT_FALSE(Exchange().TryApplyExchange(*deal, "Shop"));
    EXPECT_FALSE(Exchange().TryTakeResources(deals[0]->requirements, "Shop"));
    EXPECT_TRUE(Exchange().CanApplyExchange(*deals[2])) << "only the price is looked at";

    EXPECT_EQ(Balance(Coins), 6);
    EXPECT_EQ(Balance(Crystals), 95);
    EXPECT_TRUE(Tickets().HasTicket(FreeTicketType::SkipSpawnerTimer, 3));
}

TEST_F(ExchangeTest, CheatingSkipsThePriceButNotTheRoomForRewards) {
    Boot();
    // The 99 coins are neither required nor taken, but the reward must still fit.
    EXPECT_TRUE(Exchange().TryApplyExchange(*Deal({Amount(99, Coins)}, {Amount(1, Crystals)}), "Cheat", true));
    EXPECT_FALSE(Exchange().TryApplyExchange(*Deal({}, {Amount(99, Crystals)}), "Cheat", true));
    EXPECT_EQ(Balance(Coins), 6);
    EXPECT_EQ(Balance(Crystals), 96);
}

TEST_F(ExchangeTest, AnElementWithoutHandlerFailsOnlyItsOwnCall) {
    Boot();
    EXPECT_THROW(Exchange().TryTakeResources({Amount(1, Coins), New<UnhandledElement>()}, "Shop"), std::out_of_range);
    // Taking all 6 coins works, so the call that threw had not taken its 1.
    EXPECT_TRUE(Exchange().TryTakeResources({Amount(6, Coins)}, "Shop"));
}

TEST_F(ExchangeTest, AListenerMayUseTheExchangeInTheMiddleOfAList) {
    Boot();
    Resources().OnResourceChanged.Add(this, [this](GameResourceType type, int, const std::string&) {
        // The bonus raises the same event for experience, so without the check for coins this
        // listener would call itself endlessly.
        if (type == Coins) EXPECT_TRUE(Exchange().TryGiveResources({Amount(1, Experience)}, "Bonus"));
    });
    EXPECT_TRUE(Exchange().TryTakeResources({Amount(1, Coins), Amount(5, Crystals), SkipTickets(2)}, "Shop"));
    EXPECT_EQ(Balance(Crystals), 90);
    EXPECT_EQ(Balance(Experience), 1);
    EXPECT_EQ(Tickets().GetSpendedTicket(FreeTicketType::SkipSpawnerTimer), 2);
}

}  // namespace
}  // namespace Fernhollow
