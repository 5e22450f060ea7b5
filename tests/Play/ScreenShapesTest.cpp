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

    // What the screen's height leaves is shared between these bands, so that none stands out: on a 9:19.5 phone each
    // is about 65 pixels, under 6 % of its height.
    const float band = Height() * 0.06f;
    EXPECT_LT(hud.min.y - orders.max.y, band);
    EXPECT_LT(orders.min.y - board.max.y, band);
    EXPECT_LT(board.min.y - bar.max.y, band);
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
        // However far the village is zoomed, its land covers the screen's width.
        EXPECT_LE(On("Map/View/Village/Ground").min.x, 0);
        EXPECT_GE(On("Map/View/Village/Ground").max.x, screen.max.x);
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

const auto Shapes = testing::Values(Vec2Int(540, 960), Vec2Int(540, 1170), Vec2Int(768, 1024));

INSTANTIATE_TEST_SUITE_P(, ScreenShapesTest, Shapes,
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// How the player comes to the map.
struct Opening {
    const char* name;
    /// A new game at this level, with the map open and these coins; 0 for the late save.
    int level = 0;
    int coins = 0;
    /// On the late save: the player at level 12 with the fountain finished, so that the map goes to the mill.
    bool fountainFinished = false;

    friend void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }
};

/// The map as it opens, on each shape, for new games at several levels and for the late save.
class MapOpeningTest : public LateSaveTest, public testing::WithParamInterface<std::tuple<Vec2Int, Opening>> {
protected:
    MapOpeningTest() {
        options.windowSize = std::get<0>(GetParam());
        const Opening& opening = std::get<1>(GetParam());
        if (opening.level > 0) {
            StartNewGame(opening.level, opening.coins);
        } else if (opening.fountainFinished) {
            Replace("GameResourcesSaveData.json", R"("level":9)", R"("level":12)");
            Replace("BuildingsSaveData.json", R"("Building/04_Fountain","Level":2)",
                    R"("Building/04_Fountain","Level":3)");
        }
    }

    void StartNewGame(int level, int coins) {
        withTutorials = false;
        std::filesystem::remove_all(SaveFolder());
        Write("Metadata.json", Files::Read(LateSave() / "Metadata.json"));
        Write("GameResourcesSaveData.json",
              fmt::format(
                  R"({{"__type":"Fernhollow.General.GameResources.GameResourcesSaveData","resourceSaves":{{)"
                  R"("Coins":{{"__type":"Fernhollow.General.GameResources.AccumulatedResource+Save","amount":{}}},)"
                  R"("Experience":{{"__type":"Fernhollow.General.GameResources.ExperienceResource+Save",)"
                  R"("experience":0,"level":{}}}}}}})",
                  coins, level));
        Write("LevelRewardsSave.json",
              fmt::format(R"({{"__type":"Fernhollow.Game.Levels.LevelRewardsSave","rewardedLevel":{}}})", level));
        Write("MechanicsStatusesSaveData.json",
              R"({"__type":"Fernhollow.Subsystem.MechanicNotifications.MechanicsStatusesSaveData",)"
              R"("mechanicsStatus":{"MapButton":2,"MapWindow":2}})");
    }
    void Write(const std::string& file, const std::string& text) { Files::WriteAtomically(SaveFolder() / file, text); }
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = Files::Read(SaveFolder() / file);
        text.replace(text.find(from), from.size(), to);
        Write(file, text);
    }

    /// In pixels from the bottom left: the ticker where it shows, or else the name under the building.
    static Rect PlateOf(const std::string& building) {
        const auto tickers = Drive::Sight::Named(building + "/Ticker/Plate");
        const auto names = Drive::Sight::Named(building + "/NamePlate");
        if (tickers.size() + names.size() == 0) throw std::runtime_error(building + " has no plate on the screen");
        return Drive::Sight::ScreenRectOf(*(tickers.empty() ? names : tickers).front());
    }
    static Rect On(const std::string& pathEnd) {
        return Drive::Sight::ScreenRectOf(*Drive::Sight::Named(pathEnd).at(0));
    }
};

TEST_P(MapOpeningTest, NoPlateLiesUnderTheCloudsOrTheButtons) {
    Start();
    Run("wait 2\ntap name:MapButton\nwait 2");
    const Rect view = On("Map/View");
    const float clouds = On("Map/Clouds").min.y;
    const float buttons = On("BottomMap/CollectionsButton").max.y;
    // Half a unit either way is rounding, not a plate under something.
    const float slack = Drive::Sight::PixelsPerUnit() / 2;

    for (const char* building : {"Wagon", "Shelter", "Bakery", "Fountain", "Mill", "Greenhouse"}) {
        const Rect plate = PlateOf(fmt::format("Village/{}", building));
        if (plate.max.y <= view.min.y + slack || plate.min.y >= view.max.y - slack) continue;
        EXPECT_GE(plate.min.y, buttons - slack) << building;
        EXPECT_LE(plate.max.y, clouds + slack) << building;
        // Nor is it, or the hammer and the mark that say its step can be paid, cut at the sides.
        Rect whole = plate;
        for (const char* part : {"Ticker/Plate/Ready/Hammer", "Ticker/Plate/Badge/Back"}) {
            for (const SceneObject* each : Drive::Sight::Named(fmt::format("{}/{}", building, part))) {
                const Rect rect = Drive::Sight::ScreenRectOf(*each);
                whole = whole.Including(rect.min).Including(rect.max);
            }
        }
        EXPECT_GE(whole.min.x, -slack) << building;
        EXPECT_LE(whole.max.x, view.max.x + slack) << building;
    }
    // A wider screen shows more land at the same zoom, not the same land closer: a plot is as large as on a phone.
    const Rect plot = On("Village/Wagon");
    EXPECT_LE(plot.Height() / Drive::Sight::PixelsPerUnit(), 340 * 1.08f + 1);
}

INSTANTIATE_TEST_SUITE_P(
    , MapOpeningTest,
    testing::Combine(Shapes, testing::Values(Opening{"NewGameWithTheWagonToBuy", 1, 60}, Opening{"NewGameAtLevel2", 2},
                                             Opening{"NewGameAtLevel5", 5}, Opening{"NewGameAtLevel10", 10},
                                             Opening{"NewGameAtLevel12WithCoins", 12, 2000}, Opening{"LateSave"},
                                             Opening{"LateSaveAtTheMill", 0, 0, true})),
    [](const auto& info) {
        const Vec2Int shape = std::get<0>(info.param);
        return fmt::format("{}x{}{}", shape.x, shape.y, std::get<1>(info.param).name);
    });

/// A desktop window on its side, wider than the village's land.
class WideWindowMapTest : public LateSaveTest {
protected:
    WideWindowMapTest() { options.windowSize = {1600, 900}; }
};

TEST_F(WideWindowMapTest, TheMapZoomsInUntilItsLandCoversTheWindow) {
    Start();
    Run("wait 2\ntap name:MapButton\nwait 2\ntap name:BuildingWindow/Close\nwait 1\ntap name:Village/Bakery\nwait 1");
    const Rect land = Drive::Sight::ScreenRectOf(*Drive::Sight::Named("Village/Ground").at(0));
    // To within rounding, which shows no gap.
    EXPECT_LE(land.min.x, 0.5f);
    EXPECT_GE(land.max.x, 1599.5f);
    EXPECT_EQ(Drive::Sight::Named("WindowHolder/BuildingWindow").size(), 1);
}

}  // namespace
}  // namespace Fernhollow
