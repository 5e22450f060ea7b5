/*
 * Plays through the album, the sound settings and the rating window, and checks that what the
 * player did there still holds after a restart. Items are made by merging a pair on the board, and
 * results are read from the managers, from the open windows or from the saved JSON records.
 */
#include "Engine/System/Files/Files.h"
#include "Game/Collections/CollectionsManager.h"
#include "General/Entities/EntityModel.h"
#include "Subsystem/Audio/SoundCoreManager.h"
#include "Subsystem/Game/IGameStateController.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct MapWindowsTest : PlayTest {
    /// The album and the settings are reached from the map.
    void LeaveBoard() {
        Get<IGameStateController>().SwitchGame(GameplayTypeExtended::MAP);
        Run("wait 1");
    }
    void Merge(const std::string& item) {
        Put(item, {2, 4});
        Put(item, {3, 4});
        Run("drag cell:2,4 cell:3,4\nwait 1");
    }
    // Reads the record from disk, so it shows what has been written and not what a manager holds
    // in memory.
    std::string Saved(const std::string& record) {
        return Files::Read(Player().DataFolder() / "save" / (record + ".json"));
    }
};

TEST_F(MapWindowsTest, ANewItemPaysOnceInTheAlbumAlsoAcrossARestart) {
    Start();
    auto& collections = Get<CollectionsManager>();
    Merge("sew_3");
    // Marks everything except sew_4, the result of the merge, as already paid, which leaves one
    // reward for the tap on Claim. It is also why pond_7 is refused below.
    for (const auto* model : EntityModel::Objects()) {
        if (model->ID != "sew_4") collections.SetItemRewarded(model->ID);
    }
    LeaveBoard();
    const int energy = Balance(GameResourceType::Energy);

    Run("tap name:CollectionsButton\nwait 1.5\ntap name:Claim\nwait 1");
    EXPECT_EQ(Balance(GameResourceType::Energy), energy + collections.ItemReward().amount);
    EXPECT_FALSE(collections.HasDiscoveredItems());
    EXPECT_FALSE(collections.SetItemRewarded("pond_7"));

    Run("tap name:Treasures\ntap name:Close\nwait 1");
    Restart();
    // A refusal here means that the claim was saved, as SetItemRewarded returns false for an item
    // already marked.
    EXPECT_FALSE(Get<CollectionsManager>().SetItemRewarded("sew_4"));
    EXPECT_THAT(Saved("CollectionsSaveData"),
                testing::StartsWith(R"({"__type":"CollectionsSaveData","RewardedItemsIDs":[)"));
}

TEST_F(MapWindowsTest, MusicThatIsSwitchedOffStaysOff) {
    Start();
    LeaveBoard();
    // Losing focus makes the game write its save, so the record can be read right after.
    Run("tap name:SettingsButton\nwait 1\ntap text:Music\nblur");
    EXPECT_THAT(Saved("SoundSave"), HasSubstr(R"("volumeMusic":0.0)"));

    Restart();
    LeaveBoard();
    Run("tap name:SettingsButton\nwait 1");
    EXPECT_EQ(Get<SoundCoreManager>().VolumeMusic(), 0);
    EXPECT_EQ(Get<SoundCoreManager>().VolumeSFX(), 1);
}

TEST_F(MapWindowsTest, TheRatingIsAskedForOnceAnItemAndNeverAfterAnAnswer) {
    Start();
    Merge("flower_6");
    EXPECT_THAT(State().windows, ElementsAre("RateUsWindow"));
    Run("tap name:Close\nwait 1");
    // The same item is made a second time, so nothing may open; bake_7 below leads to a new item
    // and asks again.
    Merge("flower_6");
    EXPECT_THAT(State().windows, IsEmpty());

    Merge("bake_7");
    Run("tap name:Four/Lit\ntap text:Send\nwait 1");
    Restart();
    Merge("wood_7");
    EXPECT_THAT(State().windows, IsEmpty());
}

}  // namespace
}  // namespace Fernhollow
