/*
 * Checks that the three starting skip tickets are granted only once, that spending survives a
 * restart, and that refused calls leave the counts alone.
 */
#include "tests/General/Support/EconomyTest.h"

namespace Fernhollow {
namespace {

using FreeTicketsTest = EconomyTest;

const MultiEnum& Skip = FreeTicketType::SkipSpawnerTimer;

TEST_F(FreeTicketsTest, TheInitialTicketsAreGrantedOnceAndReachTheFirstSave) {
    Boot();
    SaveAndRestart();
    EXPECT_EQ(ReadSave("FreeTicketsSaveData"), R"({"__type":"Fernhollow.General.FreeTickets.FreeTicketsSaveData",)"
                                               R"("Tickets":{"SkipSpawnerTimer":3},"SpendedTickets":{}})");
    EXPECT_TRUE(Tickets().TakeTicket(Skip, 2, "Skip"));
    SaveAndRestart();
    // Taking 2 of the 3 tickets leaves 1 after loading; a second grant would have made it 4.
    EXPECT_TRUE(Tickets().HasTicket(Skip, 1));
    EXPECT_FALSE(Tickets().HasTicket(Skip, 2));
    EXPECT_EQ(Tickets().GetSpendedTicket(Skip), 2);
}

TEST_F(FreeTicketsTest, RefusalsChangeNothing) {
    Boot();
    // A change event during the refusals fails the test. The first one asks for 4 tickets when
    // there are 3.
    Tickets().OnFreeTicketsChanged.Add(this, [] { ADD_FAILURE(); });
    EXPECT_FALSE(Tickets().TakeTicket(Skip, 4, "Skip"));
    EXPECT_FALSE(Tickets().TakeTicket(FreeTicketType::BuyEnergy, 0, "Buy"));
    EXPECT_FALSE(Tickets().AddTicket(MultiEnum::EMPTY, 1, "Gift"));
    EXPECT_FALSE(Tickets().HasTicket(MultiEnum::EMPTY, 0));
    EXPECT_TRUE(Tickets().HasTicket(Skip, 3));
    EXPECT_EQ(Tickets().GetSpendedTicket(Skip), 0);
}

}  // namespace
}  // namespace Fernhollow
