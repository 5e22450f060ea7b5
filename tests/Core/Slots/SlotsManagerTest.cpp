/*
 * Checks how rooms are owned, levelled and stored, using the room manager and the exchange on the
 * pets fixture. A test that needs an earlier save writes it before Begin, and two of the tests
 * call Reload so that their last checks read the saved state and not what was in memory.
 */
#include "Core/Slots/Rewards/SlotQuestElements.h"
#include "Engine/Serialization/Json.h"
#include "tests/Core/Pets/Support/PetsTest.h"

namespace Fernhollow {
namespace {

using testing::SizeIs;
using SlotsManagerTest = PetsTest;

// The element goes through its saved form and back, so the tests hand out one rebuilt from a save.
// An id that no room has, such as "moon", can be built too; it is the exchange that refuses it.
Ref<QuestElement> Room(const std::string& id) {
    const auto room = New<SlotQuestElement>();
    room->SlotID = IDBinding(id);
    room->amount = 1;
    return room->Save()->LoadToInstance();
}

TEST_F(SlotsManagerTest, LevelsAreBoughtGivenAndTakenWithinTheRoomsRange) {
    Begin();
    EXPECT_TRUE(Rooms().PurchaseLevelUp("den"));
    EXPECT_EQ(Balance(Coins), 1);
    EXPECT_FALSE(Rooms().PurchaseLevelUp("den")) << "the second level is not for sale";
    // A claim for 2 at level 1 is refused and leaves the level as it was.
    EXPECT_FALSE(Rooms().ClaimLevel("den", 2));
    EXPECT_EQ(Rooms().GetSlotByID("den")->Level(), 1);

    // The room's range cuts the gift: the level is 2 at the end, where 1 + 5 would have made it 6.
    Rooms().GiveLevel("den", 5);
    EXPECT_TRUE(Rooms().ClaimLevel("den", 1));
    Rooms().GetSlotByID("vault")->DebugUnlock();
    Reload();
    EXPECT_EQ(Rooms().GetSlotByID("den")->Level(), 2);
    // The den and the nest start unlocked, and the vault makes three. The count is read after
    // Reload, so the unlocking was saved.
    EXPECT_EQ(Rooms().GetUnlockedSlotsCount(), 3);
}

TEST_F(SlotsManagerTest, ARoomIsOwnedOnceAndAnUnknownOneCostsNothing) {
    Begin();
    // A room already owned, or named twice in one list, does not make the exchange fail.
    EXPECT_TRUE(Exchange().TryGiveResources({Room("den"), Room("attic"), Room("attic")}, "test"));
    EXPECT_FALSE(Exchange().TryGiveResource(*Room("moon"), "test"));
    // The price could be paid, but the reward is unknown, so the exchange as a whole fails and the
    // 6 coins stay.
    EXPECT_FALSE(Exchange().TryApplyExchange(*Deal({Amount(5, Coins)}, {Room("moon")}), "test"));
    EXPECT_EQ(Balance(Coins), 6);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    Reload();
    // Den, nest, vault and one attic make four. The hidden attic is missing from the visible
    // three.
    EXPECT_THAT(Get<SaveManager>().Get<SlotsSaveData>().Slots, SizeIs(4));
    EXPECT_THAT(Rooms().VisibleSlots(), SizeIs(3));
}

TEST_F(SlotsManagerTest, ARoomSavedTwiceCountsOnceAndKeepsTheStartRoomsAway) {
    WriteSave("SlotsSaveData", R"({"Slots": [{"ID": "den", "Level": 2}, {"ID": "den", "Level": 0}]})");
    Begin();
    // The save holds the den alone, so nest and vault are not added to it.
    ASSERT_THAT(Rooms().AllSlots(), SizeIs(1));
    EXPECT_EQ(Rooms().GetSlotByID("den")->Level(), 2);
}

// The exact text pins the order of the fields. Reading does not depend on it: the last part gives
// the amount first.
TEST_F(SlotsManagerTest, ARoomRewardIsStoredWithItsRoomBeforeItsAmount) {
    const auto levels = New<SlotLevelQuestElement>();
    levels->SlotID = IDBinding("den");
    levels->amount = 2;
    const std::string text = Json::ToText(*levels->Save());
    EXPECT_EQ(text, R"({"__type":"Fernhollow.Core.Slots.SlotLevelQuestElementSave","SlotID":"den","amount":2})");
    EXPECT_EQ(Json::ToText(*Room("nest")->Save()),
              R"({"__type":"Fernhollow.Core.Slots.SlotQuestElementSave","SlotID":"nest","amount":1})");

    const auto read = New<SlotLevelQuestElementSave>();
    Json::FromText(*read, R"({"amount": 3, "SlotID": "nest"})");
    EXPECT_EQ(read->SlotID, "nest");
    EXPECT_EQ(read->amount, 3);
}

}  // namespace

}  // namespace Fernhollow
