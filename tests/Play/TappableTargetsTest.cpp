#include "Core/Pets/PetsManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Submodule/MergeView/Board/BoardCellView.h"
#include "Submodule/MergeView/Board/BoardView.h"
#include "tests/Play/Support/LateSaveTest.h"

namespace Fernhollow {
namespace {

/// On the late game with its pets, at a 9:16 phone, a 9:19.5 phone and a 3:4 tablet: on none of the main screens does
/// anything that takes taps lie under something else that does, so a finger reaches what it aims at.
class TappableTargetsTest : public LateSaveTest, public testing::WithParamInterface<Vec2Int> {
protected:
    TappableTargetsTest() {
        options.sandbox = true;
        options.windowSize = GetParam();
        withTutorials = false;
        Start();
        Run("wait 2");
    }

    /// "A under B" for every target that B is drawn over, away from A's edges. A target that fills half the screen
    /// is a backdrop, which takes the taps that nothing else does. What lies in a list or a village that scrolls can
    /// be brought clear of the buttons around it, so it is not held to this. The board's cells count where they can
    /// be seen.
    Names Overlaps() {
        Names overlaps;
        for (const Drive::Tappable& target : Player().See().Tappables()) {
            const Vec2 size = Drive::Sight::ScreenRectOf(*target.object).Size();
            if (size.x * size.y * 2 >= ScreenArea() || target.object->GetComponentInParent<ScrollView>()) continue;
            Report(*target.object, overlaps);
        }
        if (const auto* board = Scenes::Current().FindComponent<BoardView>()) {
            for (const auto& [cell, view] : board->cellsView) {
                if (Player().See().ObstacleTo(view->GetObject()).empty()) Report(view->GetObject(), overlaps);
            }
        }
        return overlaps;
    }

private:
    void Report(SceneObject& target, Names& overlaps) {
        for (const SceneObject* cover : Player().See().CoversOf(target)) {
            overlaps.push_back(target.Path() + " under " + cover->Path());
        }
    }

    static float ScreenArea() { return static_cast<float>(GetParam().x) * static_cast<float>(GetParam().y); }
};

TEST_P(TappableTargetsTest, NothingOnTheMainScreensLiesUnderSomethingElseToTap) {
    EXPECT_EQ(Overlaps(), Names{}) << "the board";
    Run("tap name:BagButton\nwait 1");
    EXPECT_EQ(Overlaps(), Names{}) << "the bag";
    Run("tap name:MergeInventoryWindow/Panel/Close\nwait 1\ntap name:HUD/Top/Crystals\nwait 1");
    EXPECT_EQ(Overlaps(), Names{}) << "the market";
    Run("tap name:More/Go\nwait 2");
    EXPECT_EQ(Overlaps(), Names{}) << "the store";
    Run("tap name:Stall/Close\nwait 1\ntap name:MapButton\nwait 2");
    // The map opens on the building that can be paid for, with its window; the village itself is under it.
    Run("tap name:BuildingWindow/Close\nwait 1");
    EXPECT_EQ(Overlaps(), Names{}) << "the map";
    // A second room brings the arrows between rooms.
    Get<SlotsManager>().AddSlot("room_ember");
    Run("tap name:BottomMap/MergeButton\nwait 1\ntap name:PetsButton\nwait 1\ntap name:Offer/Buy\nwait 2");
    EXPECT_EQ(Overlaps(), Names{}) << "the pets' room";
    Run("tap name:Rooms/Next\nwait 2");
    EXPECT_EQ(Overlaps(), Names{}) << "the second room";
    Run("tap name:Rooms/Previous\nwait 2");
    Run("tap name:Editor/Dress\nwait 2");
    EXPECT_EQ(Overlaps(), Names{}) << "the wardrobe";
}

// A pet grows with each level, and so does the place where it takes a stroke.
TEST_P(TappableTargetsTest, APetAtEveryLevelLiesClearOfTheButtonsAroundIt) {
    Run("tap name:PetsButton\nwait 1\ntap name:Offer/Buy\nwait 2");
    Pet& pet = *Get<PetsManager>().GetPetByID("mossling");
    for (int level = 1; level <= 2; ++level) {
        pet.Evolution().SetPoints(100);
        Get<PetsManager>().GetRewards(pet);
        Run("wait 1");
        // A gift of clothes opens the editor by itself.
        if (Run("targets").find("Editor/Done") != std::string::npos) Run("tap name:Editor/Done\nwait 1");
        Run("tap name:Ready/Action\nwait 3");
        if (Run("targets").find("Editor/Done") != std::string::npos) Run("tap name:Editor/Done\nwait 1");
        EXPECT_EQ(pet.Evolution().Level(), level);
        EXPECT_EQ(Overlaps(), Names{}) << "level " << level;
    }
    // The evolution panel reports each bar that ends with a level rather than with a gift.
    for (const std::string& error : TakeErrors()) EXPECT_NE(error.find("MaxRange"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(, TappableTargetsTest,
                         testing::Values(Vec2Int(540, 960), Vec2Int(540, 1170), Vec2Int(768, 1024)));

}  // namespace
}  // namespace Fernhollow
