#include <fstream>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Subsystem/Game/GameStateController.h"
#include "Subsystem/Game/GameplayType.h"
#include "tests/Play/Support/LateSaveTest.h"
#include "tools/drive/Sight.h"

namespace Fernhollow {

namespace {

/// The late game, at level 12 so that every building is open, on a 9:16 phone, a 9:19.5 phone and a 3:4 tablet.
class ScreenShapesTest : public LateSaveTest, public testing::WithParamInterface<Vec2Int> {
protected:
    ScreenShapesTest() {
        options.windowSize = GetParam();
        const Path resources = SaveFolder() / "GameResourcesSaveData.json";
        std::string text = Files::Read(resources);
        const std::string level = R"("level":9)";
        text.replace(text.find(level), level.size(), R"("level":12)");
        std::ofstream(resources) << text;
    }

    /// In pixels from the bottom left.
    static Rect On(const std::string& pathEnd) {
        const auto objects = Drive::Sight::Named(pathEnd);
        if (objects.size() != 1) throw std::runtime_error(pathEnd + " is not one object on the screen");
        return Drive::Sight::ScreenRectOf(*objects.front());
    }
    static float Height() { return static_cast<float>(GetParam().y); }
    static std::vector<SceneObject*> All(const std::string& pathEnd) {
        auto objects = Drive::Sight::Named(pathEnd);
        if (objects.empty()) throw std::runtime_error(pathEnd + " is nowhere on the screen");
        return objects;
    }
    static float FontSizeOf(const SceneObject& object) { return object.GetComponent<Label>()->ShownFontSize(); }

    void OpenTheVillageStore() {
        Start();
        Run("wait 2");
        Get<GameStateController>().SwitchGame(GameplayTypeExtended::SHOP);
        Run("wait 2");
    }
};

TEST_P(ScreenShapesTest, TheBoardScreenLeavesNoWideBandOfEmptySky) {
    Start();
    Run("wait 2");
    const Rect hud = On("HUD/Top/Energy");
    const Rect orders = On("Merge/Table/Orders");
    const Rect board = On("Board/Frame");
    const Rect bar = On("HUD/BottomMerge/BagButton");

    EXPECT_LT(hud.min.y - orders.max.y, Height() * 0.1f);
    EXPECT_LT(orders.min.y - board.max.y, Height() * 0.1f);
    EXPECT_LT(board.min.y - bar.max.y, Height() * 0.1f);
    EXPECT_GE(orders.min.y, board.max.y);
    EXPECT_GE(board.min.y, bar.max.y);
    EXPECT_GE(board.min.x, 0);
    EXPECT_LE(board.max.x, GetParam().x);
}

TEST_P(ScreenShapesTest, ABuildingsWindowShowsWholeBetweenTheCloudsAndTheButtons) {
    Start();
    // The map opens on the building that can be paid for, with its window open.
    Run("wait 2\ntap name:MapButton\nwait 2\ntap name:BuildingWindow/Close\nwait 1");
    const Rect clouds = On("Map/Clouds");
    const Rect buttons = On("BottomMap/CollectionsButton");
    const Rect screen{Vec2(0), Vec2(GetParam())};

    for (const char* building : {"Mill", "Greenhouse", "Fountain", "Bakery"}) {
        Run(fmt::format("tap name:Village/{}\nwait 1", building));
        const Rect window = On("WindowHolder/BuildingWindow");
        const Rect ribbon = On("BuildingWindow/Ribbon");
        EXPECT_GE(window.min.y, buttons.max.y) << building;
        EXPECT_LE(ribbon.max.y, clouds.min.y) << building;
        EXPECT_TRUE(screen.Contains(window.min) && screen.Contains(window.max)) << building;
        // However far the village is zoomed, it covers the screen's width.
        EXPECT_LE(On("Map/View/Village").min.x, 0);
        EXPECT_GE(On("Map/View/Village").max.x, screen.max.x);
        Run("tap name:BuildingWindow/Close\nwait 1");
    }
}

TEST_P(ScreenShapesTest, WithNothingToPayForTheVillageOpensAtItsSouthEnd) {
    Start();
    SetBalance(GameResourceType::Coins, 0);
    Run("wait 2\ntap name:MapButton\nwait 2");
    const Rect plate = On("Wagon/NamePlate");
    EXPECT_GE(plate.min.y, On("BottomMap/CollectionsButton").max.y);
    EXPECT_LE(plate.max.y, On("Map/Clouds").min.y);
    EXPECT_GE(plate.min.x, 0);
}

TEST_P(ScreenShapesTest, TheVillageStoreKeepsItsAwningAcrossItAndItsPricesBesideTheirCards) {
    OpenTheVillageStore();
    const Rect stall = On("Shop/Stall");
    const Rect awning = On("Stall/Awning");
    EXPECT_LE(awning.min.x, stall.min.x);
    EXPECT_GE(awning.max.x, stall.max.x);

    float cardsEnd = 0;
    for (const SceneObject* card : All("kit_group/Goods/kit")) {
        cardsEnd = std::max(cardsEnd, Drive::Sight::ScreenRectOf(*card).max.x);
    }
    for (const char* price : {"kit_group/Refresh/Buy", "toolbox_group/Box/Price/Buy"}) {
        EXPECT_LE(On(price).max.x, cardsEnd + 1) << price;
    }
}

TEST_P(ScreenShapesTest, TheChancesOfAKitReadAsLargeAsItsName) {
    OpenTheVillageStore();
    float smallestName = 1000;
    for (const SceneObject* name : All("kit_group/Goods/kit/Name"))
        smallestName = std::min(smallestName, FontSizeOf(*name));
    for (const SceneObject* chance : All("kit_group/Goods/kit/Contents/kit_chance/Chance")) {
        EXPECT_GE(FontSizeOf(*chance), smallestName) << Drive::Sight::TextOf(*chance);
    }
}

INSTANTIATE_TEST_SUITE_P(, ScreenShapesTest, testing::Values(Vec2Int(540, 960), Vec2Int(540, 1170), Vec2Int(768, 1024)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Fernhollow
