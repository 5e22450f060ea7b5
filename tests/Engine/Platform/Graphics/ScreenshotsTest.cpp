/*
 * Draws a small canvas at 800 by 480 and checks single pixels, then that saving into a missing
 * folder throws.
 */
#include "Engine/Platform/Graphics/Screenshots.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using ScreenshotsTest = EngineTest;

TEST_F(ScreenshotsTest, AWideWindowIsTheGamesScreenFromEdgeToEdge) {
    MountGameContent();
    Screenshots shots({800, 480});
    Spawn(R"(
        components: {Canvas: {}, Image: {color: "#0000ff"}}
        children:
          Top: {anchor: top, size: [3000, 200], components: {Image: {sprite: ui/square, color: "#ff0000"}}}
          Grey: {size: [400, 200], components: {Image: {sprite: ui/button_green, greyscale: true}}})");
    Frames();

    const Bitmap picture = shots.Take();
    const Color32 red{255, 0, 0}, blue{0, 0, 255};
    // Rows count from the top. Columns 0 and 799 show that no bars are left at the sides.
    EXPECT_EQ(picture.At(0, 5), red);
    EXPECT_EQ(picture.At(799, 5), red);
    EXPECT_EQ(picture.At(0, 470), blue);
    EXPECT_EQ(picture.At(799, 479), blue);
    // Equal channels prove that the green sprite was drawn in grey.
    EXPECT_EQ(picture.At(400, 240).g, picture.At(400, 240).b);
    EXPECT_THROW(shots.Save(DataFolder() / "missing/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace Fernhollow
