/*
 * Plays the village from the first orders to the last building, with most care for level-ups:
 * their rewards must arrive once, however the window or the game ends. Many scenarios pay for the
 * wagon, wait for the level-up window, then collect, cover, quit or kill, and check the inbox, the
 * balances and whether input is free. Restarts show what was really saved. VillageTest begins a
 * new game without lessons; VillageOnALateSaveTest copies a late save for each start and swaps one
 * record in it. The helpers outside the classes serve both.
 */
#include <filesystem>
#include <functional>

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/System/Files/Files.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Levels/LevelRewards.h"
#include "Game/RewardHolder/RewardHolderView.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestsManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "Subsystem/NotificationBadge/SimpleBadge.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIBlocker.h"
#include "Subsystem/UI/UIWindow.h"
#include "tests/Play/Support/LateSaveTest.h"

namespace Fernhollow {

namespace {

using enum GameResourceType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Names = std::vector<std::string>;

int PlayerLevel() {
    return Drive::Service<IPlayerLevelProvider>().Get();
}
Names Inbox() {
    Names names;
    // In the order of the queue, which the scenarios compare as well.
    for (const auto& item : Drive::Service<RewardsQueueManager>().items) names.push_back(item->AssetName);
    return names;
}
/// What reaching the level gives of the resource.
int RewardOf(int level, GameResourceType type) {
    int amount = 0;
    for (const auto& reward :
         RewardsForReaching(level, Drive::Service<AssetsManager>().RequireModuleSettings<LevelRewardsSettings>())) {
        // Rewards that are not resources, such as items for the inbox, are passed over; several of
        // the same type add up.
        const auto* resource = reward->As<ResourceQuestElement>();
        if (resource && resource->type == type) amount += resource->amount;
    }
    return amount;
}
void Give(GameResourceType type, int amount) {
    // Adds to what the player has, where SetBalance replaces it.
    Drive::Service<GameResourcesManager>().AddResource(type, amount, "Test");
}

class VillageTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        Run("wait 1");
    }

    static SceneObject& Find(const std::string& path) {
        // The level-up window serves here only as a way to the root of the interface, from which
        // every path is then looked up.
        SceneObject& canvas = Get<UIManager>().GetWindow(PetsWindowType::LevelUpWindow)->GetObject().Root();
        return *Weak<SceneObject>(canvas.Find("Canvas/" + path));
    }
    static SceneObject& OnMap(const std::string& path) { return Find("Screens/Map/View/Village/" + path); }
    static std::string TextOf(const SceneObject& object) { return object.GetComponent<Label>()->Text(); }
    static std::string LookOf(const std::string& plot) {
        // The plot's first child carries the picture, and the name of its sprite tells which step
        // is built, as in wagon_1.
        return OnMap(plot).Child(0).GetComponent<Image>()->GetSprite()->AssetName;
    }

    static bool IsInputBlocked() { return Get<UIBlocker>().HasBlockers(); }
    static std::string TopWindow() {
        const UIWindow* window = Get<UIManager>().activeWindow();
        return window ? window->type.EnumValue : "";
    }

    void GoTo(const MultiEnum& screen) {
        Get<IGameStateController>().SwitchGame(screen);
        Run("wait 1");
    }
    // Sets the coins to exactly the price and returns right after the tap, with the upgrade still
    // running and input blocked. Callers wait 3.5 seconds for the level-up window.
    void PayForTheWagon() {
        SetBalance(Coins, 50);
        GoTo(GameplayTypeExtended::MAP);
        Run("tap name:Wagon/Ticker/Plate\nwait 0.5\ntap text:Buy");
    }
    void FillAnOrder() {
        // Makes room for the pieces of the order, which are laid from the left along row 4. An
        // order for two of one item and one of another fills 0,4, 1,4 and 2,4.
        ClearBoard();
        const Ref<Quest> order = BoardQuests::Active(Get<QuestsManager>()).front();
        int cell = 0;
        for (const auto& need : order->requirements) {
            for (int i = 0; i < need->amount; ++i)
                Put(need->As<MergeItemQuestElement>()->entityModel->AssetName, {cell++, 4});
        }
        Run("wait 1\ntap text:Give\nwait 2");
    }
};

TEST_F(VillageTest, TheFirstOrdersOpenTheWayToTheMapAndPayForTheFirstStep) {
    const SceneObject& button = Find("SafeArea/HUD/BottomMerge/MapButton");
    EXPECT_FALSE(button.ActiveSelf());
    // Three orders bring the button out but leave it locked; the fourth, below, makes it usable.
    for (int i = 0; i < 3; ++i) FillAnOrder();
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_FALSE(button.GetComponent<Button>()->IsUsable());

    FillAnOrder();
    EXPECT_TRUE(Find("SafeArea/HUD/BottomMerge/MapButton/Hammer").ActiveSelf());
    Run("tap name:MapButton\nwait 1");
    EXPECT_TRUE(OnMap("Wagon/Ticker/Plate/Ready").ActiveInHierarchy());
    // The sign shows that the wagon can be paid for, but its window must not have opened by
    // itself.
    EXPECT_FALSE(OnMap("WindowHolder/BuildingWindow").ActiveSelf());

    // Without coins there is nothing to do on the map, and the way back to the board must still
    // work.
    SetBalance(Coins, 0);
    Restart();
    Run("wait 1\ntap name:MapButton\nwait 1\ntap name:MergeButton\nwait 1");
    EXPECT_EQ(Get<IGameStateController>().CurrentGameplay(), GameplayType::MERGE);
}

TEST_F(VillageTest, TheMapButtonKeepsItsPadlockUntilTheMapOpens) {
    const auto part = [](const std::string& name) -> SceneObject& {
        return Find("SafeArea/HUD/BottomMerge/MapButton/" + name);
    };
    const auto badge = [&] { return part("Badge").GetComponent<SimpleBadge>()->showed; };
    for (int i = 0; i < 3; ++i) FillAnOrder();
    // Enough for the wagon, so that the missing hammer and badge can only be due to the padlock.
    // The assertion below makes sure of it.
    SetBalance(Coins, 50);
    Run("wait 1");
    ASSERT_TRUE(Get<BuildingsManager>().HasReadyToUpgrade());
    EXPECT_TRUE(part("Icon").ActiveSelf());
    EXPECT_EQ(part("Icon").GetComponent<Image>()->GetSprite()->AssetName, "lock");
    EXPECT_FALSE(part("Hammer").ActiveSelf());
    EXPECT_FALSE(badge());

    // The order that opens the map brings the hammer at once.
    FillAnOrder();
    EXPECT_FALSE(part("Icon").ActiveSelf());
    EXPECT_TRUE(part("Hammer").ActiveSelf());
    EXPECT_TRUE(badge());
}

TEST_F(VillageTest, APaidStepChangesTheLookLevelsUpAndTellsTheStory) {
    const int crystals = Balance(Crystals);
    PayForTheWagon();
    // Right after the tap the coins are gone but the old look still stands; the new one comes
    // while input is blocked.
    EXPECT_TRUE(IsInputBlocked());
    EXPECT_EQ(Balance(Coins), 0);
    EXPECT_EQ(LookOf("Wagon"), "wagon_0");

    Run("wait 3.5");
    EXPECT_EQ(LookOf("Wagon"), "wagon_1");
    ASSERT_EQ(TopWindow(), "LevelUpWindow");
    // energy_2 is here before Collect is tapped, so it is not part of what the window pays.
    // Collect adds jar_1 and two crystals.
    EXPECT_THAT(Inbox(), ElementsAre("energy_2"));

    Run("tap name:Collect");
    EXPECT_THAT(Inbox(), ElementsAre("energy_2", "jar_1"));
    EXPECT_EQ(Balance(Crystals), crystals + 2);
    // The window is still on top just after the tap: it takes time to close, and then the story's
    // dialog follows.
    EXPECT_EQ(TopWindow(), "LevelUpWindow");

    Run("wait 5");
    EXPECT_EQ(TopWindow(), "DialogWindow");
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_EQ(TextOf(OnMap("WindowHolder/BuildingWindow/Ribbon/Title")), "Wenna's Wagon(1/3)");
    // The coins went on the first step, so the window already offers the second and says that they
    // do not suffice.
    EXPECT_TRUE(OnMap("WindowHolder/BuildingWindow/Body/NotEnough").ActiveInHierarchy());
    EXPECT_EQ(TextOf(Find("SafeArea/HUD/BottomMap/MergeButton/Badge/Back/Label")), "2");

    Restart();
    GoTo(GameplayTypeExtended::MAP);
    EXPECT_EQ(LookOf("Wagon"), "wagon_1");
}

TEST_F(VillageTest, LevelsGainedBeforeTheMapWasSeenAreAllRewardedAndLiftTheClouds) {
    // This experience and the wagon's together reach level 3 before any level-up has been shown. A
    // single Collect then pays both levels: jar_1 for level 2, basket_2 and purse_1 for level 3.
    Give(Experience, 30);
    PayForTheWagon();
    ASSERT_EQ(PlayerLevel(), 3);
    Run("wait 3.5\ntap name:Collect");
    EXPECT_THAT(Inbox(), ElementsAre("energy_2", "jar_1", "basket_2", "purse_1"));
    EXPECT_TRUE(OnMap("Shelter/CloudFront").ActiveSelf());

    // The clouds lift after the window, and only where the level reaches: the shelter's go, the
    // bakery's stay.
    Run("wait 8");
    EXPECT_FALSE(OnMap("Shelter/CloudFront").ActiveSelf());
    EXPECT_TRUE(OnMap("Bakery/CloudFront").ActiveSelf());
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(VillageTest, LeavingInTheMiddleOfAnUpgradeFreesInputAndKeepsTheLevelUpOwed) {
    PayForTheWagon();
    // Leaves before the level-up window has come. The blocker set by the upgrade must go with the
    // map, or the board would take no taps.
    GoTo(GameplayType::MERGE);
    EXPECT_FALSE(IsInputBlocked());

    // Pays for the wagon's second step. Its end brings the window that the first step still owed.
    SetBalance(Coins, 25);
    GoTo(GameplayTypeExtended::MAP);
    EXPECT_EQ(LookOf("Wagon"), "wagon_1");
    Run("tap text:Build\nwait 3.5");
    EXPECT_EQ(TopWindow(), "LevelUpWindow");
}

TEST_F(VillageTest, ALevelUpWindowThatIsSweptAwayStillPaysAndARestartPaysNothingAgain) {
    PayForTheWagon();
    Run("wait 3.5");
    ASSERT_EQ(TopWindow(), "LevelUpWindow");
    // Takes the window away without a tap on Collect; jar_1 must be in the inbox all the same.
    Get<IGameStateController>().SwitchGame(GameplayTypeExtended::MERGE, true);
    Run("wait 1");
    ASSERT_EQ(TopWindow(), "");
    EXPECT_THAT(Inbox(), ElementsAre("energy_2", "jar_1"));

    Restart();
    Run("wait 1");
    // Reaches level 3 without an upgrade, so the window is opened by hand below. Were level 2 paid
    // again, a second jar_1 would be in the inbox.
    Give(Experience, 30);
    ASSERT_EQ(PlayerLevel(), 3);
    Get<UIManager>().Show(PetsWindowType::LevelUpWindow);
    Run("wait 1\ntap name:Collect");
    EXPECT_THAT(Inbox(), ElementsAre("energy_2", "jar_1", "basket_2", "purse_1"));
}

TEST_F(VillageTest, HoweverTheLevelUpWindowEndsItsRewardsArriveExactlyOnce) {
    const auto switchScreens = [this] {
        Get<IGameStateController>().SwitchGame(GameplayTypeExtended::MERGE, true);
        Run("wait 4\nkill");
    };
    // Each ending leaves the game stopped, so the next start knows only what is on disk. The one
    // with the focus loss kills at once, with no wait in which a later save could help.
    const std::pair<std::string, std::function<void()>> endings[] = {
        {"collect", [this] { Run("tap name:Collect\nwait 4\nkill"); }},
        {"quit", [this] { Run("quit"); }},
        {"kill", [this] { Run("wait 4\nkill"); }},
        {"focus loss and kill", [this] { Run("blur\nkill"); }},
        {"screen switch", switchScreens},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // The game is stopped before its save is removed, so that it cannot write the files again.
        // Each ending then begins with a new player.
        Stop();
        std::filesystem::remove_all(DataFolder() / "save");
        Start();
        Run("wait 1");
        // Taken before the upgrade, so that the whole gain can be compared with what level 2
        // gives.
        const int energy = Balance(Energy);
        const int crystals = Balance(Crystals);
        PayForTheWagon();
        Run("wait 3.5");
        ASSERT_EQ(TopWindow(), "LevelUpWindow");

        end();
        // The first start may still pay what was owed; the second must add nothing to it.
        for (int start = 0; start < 2; ++start) {
            Restart();
            Run("wait 1");
            ASSERT_EQ(PlayerLevel(), 2);
            EXPECT_THAT(Inbox(), ElementsAre("energy_2", "jar_1"));
            EXPECT_EQ(Balance(Energy), energy + RewardOf(2, Energy));
            EXPECT_EQ(Balance(Crystals), crystals + RewardOf(2, Crystals));
        }
    }
}

/// The village on the files of a player at level 9.
class VillageOnALateSaveTest : public LateSaveTest {
protected:
    static constexpr const char* Record = "LevelRewardsSave.json";

    /// Starts on the late save with this text in place of its record of the last paid level, or with none.
    void StartWith(const std::string& record) {
        // The game must not be running while its data folder is emptied and filled again. On the
        // first call there is none to stop.
        Stop();
        Reset();
        // After Reset, which copies the save's own record in. An empty text leaves the record
        // missing.
        std::filesystem::remove(SaveFolder() / Record);
        if (!record.empty()) Files::WriteAtomically(SaveFolder() / Record, record);
        Start();
        Run("wait 1");
    }
};

TEST_F(VillageOnALateSaveTest, ALastPaidLevelThatIsMissingOrCannotBeIsTakenAsPaidUp) {
    const auto recordOf = [](const std::string& level) {
        // The level goes in as raw JSON, so a case can also pass a quoted text where a number
        // belongs.
        return R"({"__type":"Fernhollow.Game.Levels.LevelRewardsSave","rewardedLevel":)" + level + "}";
    };
    // A record equal to the player's level owes nothing, which gives the balance and inbox that
    // every case must match.
    StartWith(recordOf("9"));
    ASSERT_EQ(PlayerLevel(), 9);
    const int crystals = Balance(Crystals);
    const Names inbox = Inbox();

    // Written before it was kept; impossible; beyond the level, as after a damaged balance; torn; of the wrong kind.
    // A record that is complained of is kept aside before anything can write over it.
    struct Case {
        const char* name;
        std::string record;
        /// Part of the error logged, if any.
        std::string complaint;
    };
    // Taken as it stands, -3 would have old levels paid again, and 40 would leave level 10 unpaid.
    // The torn record ends after 60 characters, inside the name rewardedLevel, so it is not valid
    // JSON.
    const Case cases[] = {
        {"missing", "", ""},
        {"below 1", recordOf("-3"), "cannot be"},
        {"above", recordOf("40"), ""},
        {"torn", recordOf("9").substr(0, 60), "SaveManager cant parse json LevelRewardsSave"},
        {"a text", recordOf(R"("nine")"), "SaveManager cant parse json LevelRewardsSave"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartWith(test.record);
        // Taken in every case, since an error left behind would fail the test at its end and mix
        // with those of the next case.
        const Names errors = TakeErrors();
        if (test.complaint.empty()) EXPECT_THAT(errors, IsEmpty());
        if (!test.complaint.empty()) EXPECT_THAT(errors, testing::Contains(HasSubstr(test.complaint)));
        EXPECT_EQ(Balance(Crystals), crystals);
        EXPECT_EQ(Inbox(), inbox);
        // StartWith empties the whole data folder, so a copy found here was made in this case. It
        // must hold the bad record unchanged; a case without a complaint must have no copy.
        const Path copy = DataFolder() / "save.backup.1" / Record;
        EXPECT_EQ(std::filesystem::exists(copy) ? Files::Read(copy) : "", test.complaint.empty() ? "" : test.record);

        // The next level is paid, and only that one.
        Give(Experience, 100);
        ASSERT_EQ(PlayerLevel(), 10);
        // Nobody taps Collect before the kill, yet after the restart level 10 must be paid: its
        // crystals and one more item in the inbox.
        Run("wait 4\nkill");
        Restart();
        Run("wait 1");
        EXPECT_EQ(Balance(Crystals), crystals + RewardOf(10, Crystals));
        EXPECT_EQ(Inbox().size(), inbox.size() + 1);
    }
}

TEST_F(VillageTest, ARefusedLevelUpWindowIsShownAfterTheNextStep) {
    // The upgrade has to finish and free input although its level-up window is refused.
    Get<UIManager>().LockWindowShowing();
    PayForTheWagon();
    SetBalance(Coins, 25);
    Run("wait 6");
    EXPECT_FALSE(IsInputBlocked());

    Get<UIManager>().FreeWindowShowing();
    // The 25 coins pay for the second step, which brings the window still owed from the first.
    Run("tap text:Build\nwait 3.5");
    EXPECT_EQ(TopWindow(), "LevelUpWindow");
}

TEST_F(VillageTest, AWindowOverTheLevelUpLetsTheUpgradeGoOnAndTheLevelUpClosesWhenUncovered) {
    PayForTheWagon();
    Run("wait 3.5\ntap name:Collect");
    // Opened while the level-up window is closing, so that it is covered and cannot go yet.
    Get<UIManager>().Show(PetsWindowType::LevelInfoWindow);
    Run("wait 3.5");
    Names windows;
    for (const auto& window : Get<UIManager>().Windows()) windows.push_back(window->type.EnumValue);
    // From the bottom up: the story's dialog has come over both, so the upgrade did not wait for
    // the level-up window.
    EXPECT_THAT(windows, ElementsAre("LevelUpWindow", "LevelInfoWindow", "DialogWindow"));
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_TRUE(OnMap("WindowHolder/BuildingWindow").ActiveSelf());

    Get<UIManager>().Hide(DialogWindowType::DialogWindow);
    // Okay closes the window on top. The level-up must then go by itself, as nothing taps it
    // again.
    Run("wait 1\ntap name:Okay\nwait 1");
    EXPECT_EQ(TopWindow(), "");
}

TEST_F(VillageTest, ALevelWithNothingToShowStillLetsItsWindowClose) {
    // The first entry is what level 2 brings, the level that the wagon leads to.
    Get<AssetsManager>().RequireModuleSettings<LevelRewardsSettings>().Rewards.front().clear();
    PayForTheWagon();
    Run("wait 3.5\ntap name:Collect");
    EXPECT_EQ(TopWindow(), "");
}

TEST_F(VillageTest, TheLevelRingShowsWhatTheNextLevelBrings) {
    Run("tap name:Top/Level\nwait 0.5");
    ASSERT_EQ(TopWindow(), "LevelInfoWindow");
    auto& row = *Get<UIManager>().activeWindow()->GetObject().GetComponentInChildren<RewardHolderView>();
    const auto& settings = Get<AssetsManager>().RequireModuleSettings<LevelRewardsSettings>();
    // The player is at level 1, so the next level's rewards are the first entry.
    EXPECT_EQ(row.RewardViews().Keys(), settings.Rewards.front());
    // Levels outside the list take the nearest entry: 0 the first, 99 the last.
    EXPECT_EQ(RewardsForReaching(0, settings), settings.Rewards.front());
    EXPECT_EQ(RewardsForReaching(99, settings), settings.Rewards.back());

    const auto resource = [](GameResourceType type, int amount) { return New<ResourceQuestElement>(type, amount); };
    const Ref<QuestElement> coins = resource(Coins, 30);
    // Six elements make four views, two of them without a count. The 30 coins are listed twice as
    // the same object and show once.
    row.SetModel(New<RewardHolderModel>(QuestElements{coins, resource(Experience, 5), resource(Experience, 10), coins,
                                                      resource(Coins, 1), resource(Crystals, 2)}));
    Names counts;
    for (const auto& view : row.GetObject().Children()) {
        counts.push_back(view->Find("Count")->ActiveSelf() ? TextOf(*view->Find("Count")) : "");
    }
    EXPECT_THAT(counts, ElementsAre("30", "", "", "2"));
    row.SetModel(nullptr);
    EXPECT_THAT(row.GetObject().Children(), IsEmpty());
}

TEST_F(VillageTest, TheFirstToolBringsOutItsButton) {
    GoTo(GameplayTypeExtended::MAP);
    // Crystals are a resource too but no tool, so the button has to stay away until the book
    // comes.
    Give(Crystals, 1);
    EXPECT_THAT(Run("targets"), Not(HasSubstr("ToolsButton")));
    Give(Instrument_Book, 1);
    Run("wait 0.1\ntap name:ToolsButton\nwait 0.5");
    EXPECT_EQ(TopWindow(), "MergeInventoryWindow");
}

TEST_F(VillageTest, TheBuildingsCarryAPlayerToTheLastLevelWithoutADeadEnd) {
    // The lowest player level at which a building may ask for each resource. A price in any
    // resource not listed here has no entry to look up.
    const OrderedMap<GameResourceType, int> firstPaidAt{
        {Coins, 1}, {Instrument_Book, 2}, {Instrument_Crystal, 6}, {Instrument_Essence, 8}};
    auto& buildings = Get<BuildingsManager>();
    for (const auto& settings : Get<AssetsManager>().RequireModuleSettings<BuildingsSettings>().BuildingsSettingsList) {
        const Building& building = *buildings.GetBuildingByID(settings->ID);
        // Each building is taken to its top before the next, in the order of the settings. The
        // exact price is given for every step, so a refused upgrade is not for want of resources,
        // and the player would be stuck at the level that the message names.
        while (!building.IsMaxLevel()) {
            for (const auto& price : building.CurrentQuest().requirements) {
                const GameResourceType type = price->As<ResourceQuestElement>()->type;
                EXPECT_GE(PlayerLevel(), firstPaidAt.At(type)) << settings->ID;
                Give(type, price->amount);
            }
            ASSERT_TRUE(buildings.TryUpgrade(settings->ID)) << settings->ID << " at level " << PlayerLevel();
        }
    }
    EXPECT_EQ(PlayerLevel(), 15);

    Restart();
    GoTo(GameplayTypeExtended::MAP);
    // With nothing left to build the sign is gone, and the button in the wagon's window does no
    // more than leave the window closed.
    EXPECT_FALSE(OnMap("Wagon/Ticker/Plate").ActiveSelf());
    Run("tap name:Village/Wagon\nwait 0.5\ntap name:Body/Action");
    EXPECT_FALSE(OnMap("WindowHolder/BuildingWindow").ActiveSelf());
}

}  // namespace

}  // namespace Fernhollow
