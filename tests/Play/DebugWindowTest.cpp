/*
 * Works the in-game debug window with taps and typing, as a player would, and compares what it
 * shows, logs and grants with the state of the game's managers. Open starts the game with the
 * debug option and opens the window; ShowTab then picks a tab and Enter submits a console command.
 * Errors come back through TakeErrors, which hands over those logged since its last call. Options
 * and tutorials have to be set before Open, because Open starts the game.
 */
#include "Core/Bank/Store/PurchaseHistoryManager.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Model/PetDemand.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Animation/Skeleton/AnimationState.h"
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Lists.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/System/Application.h"
#include "Engine/System/Device.h"
#include "Engine/Text/Label.h"
#include "General/Quests/Quest.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/DebugWindow/Console/DebugLogEntryView.h"
#include "Subsystem/DebugWindow/Tabs/ScenesHierarchyTab.h"
#include "Subsystem/DebugWindow/WindowDebug.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DebugWindow : public PlayTest {
protected:
    // The option has to be set before Start: AReleaseHasNone starts without it and finds no Debug
    // object.
    void Open() {
        options.debug = true;
        Start();
        Run("tap name:DebugButton\nwait 0.1");
    }

    // Finds the option by its text and sets its index, so reordering a dropdown does not break a
    // test.
    void Choose(const std::string& dropdown, const std::string& option) {
        Dropdown& list = *Scenes::Current().Find("Debug")->Find(dropdown)->GetComponent<Dropdown>();
        list.SetValue(IndexOf(list.Options(), option));
        Run("wait 0.1");
    }
    void ShowTab(const std::string& name) { Choose("Window/View/Tabs", name); }
    // The plain \n ends a line of the drive script, while \\n arrives there as a backslash and an
    // n: the typed line break that submits the command. Enter("crash") thus runs three lines: a
    // tap, the typing and a wait. The field belongs to the Console tab, so that tab has to be
    // showing.
    void Enter(const std::string& command) { Run("tap name:Bar/Command\ntype " + command + "\\n\nwait 0.1"); }
    static std::vector<DebugLogEntryView*> ShownLines() {
        return Scenes::Current().FindComponents<DebugLogEntryView>();
    }
};

TEST_F(DebugWindow, AReleaseHasNone) {
    Start();
    EXPECT_FALSE(Scenes::Current().Find("Debug"));
}

TEST_F(DebugWindow, TheConsoleSurvivesACrashAndGoesOnCheating) {
    Open();
    const Image& counter = *Scenes::Current().Find("Debug")->Find("Window/DebugButton")->GetComponent<Image>();
    const Color calm = counter.GetColor();
    Enter("crash");
    EXPECT_THAT(TakeErrors(), ElementsAre("crash exception: Test exception. It's alive!!!"));
    EXPECT_NE(counter.GetColor(), calm);
    Run("tap text:alive");
    EXPECT_THAT(Device::Current().Clipboard(), HasSubstr("] crash exception"));

    // The arguments are taken one by one: 0 is a valid index and adds crystals_small, x is not a
    // number, and 99 is beyond the list. The two errors do not undo the good one.
    Enter("MakePurchaseHistory 0 x 99");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Wrong argument!"), HasSubstr("Wrong index!")));
    EXPECT_THAT(Get<PurchaseHistoryManager>().GetProductIds(), ElementsAre("crystals_small"));
    Enter("addexp 500");
    EXPECT_GT(State().level, 5);
}

TEST_F(DebugWindow, TheConsoleKeepsOnlyTheLatestLines) {
    Open();
    Run("tap name:DebugButton");
    // The tap above has closed the window, so the lines must be kept while nothing shows them. Of
    // 600 messages the last 512 stay: 600 - 512 = 88, so 0 to 87 are dropped and the oldest line
    // reads 88.
    for (int i = 0; i < 600; ++i) Console::Message(std::to_string(i));
    Run("tap name:DebugButton\nwait 0.05");
    ASSERT_EQ(ShownLines().size(), 512u);
    EXPECT_EQ(ShownLines().front()->LogEntry.LogString, "88");

    Run("tap name:Bar/Clear");
    ShowTab("SysInfo");
    ShowTab("Console");
    EXPECT_TRUE(ShownLines().empty());
}

TEST_F(DebugWindow, TheBoardIsPlayedOnlyBesideIt) {
    Open();
    ClearBoard();
    for (const int row : {1, 6}) Put("flower_1", {0, row});
    ShowTab("SysInfo");
    // The window covers row 6 but not row 1. LocateEvenIfCovered gives the covered cell's place
    // anyway, so this drag is really made and the window has to catch it, while the plain drag in
    // row 1 has to reach the board.
    Player().Drag(Player().LocateEvenIfCovered("cell:0,6"), Player().LocateEvenIfCovered("cell:1,6"));
    Run("drag cell:0,1 cell:1,1");
    EXPECT_EQ(NameAt({0, 6}), "flower_1");
    EXPECT_EQ(NameAt({1, 1}), "flower_1");
}

TEST_F(DebugWindow, WhatNeedsPetsSaysSoInThePlainGame) {
    Open();
    Enter("GivePetItems");
    for (const char* tab : {"Slots", "Pets", "PetsQuests"}) ShowTab(tab);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PetsCustomizationsManager"), HasSubstr("SlotsManager"),
                                          HasSubstr("PetsManager"), HasSubstr("PetsManager")));
}

TEST_F(DebugWindow, WhatItGrantsIsGoneAfterAFullReset) {
    Open();
    const int coins = Balance(GameResourceType::Coins);
    ShowTab("Resources");
    Choose("Window/View/Scroll/Content/resources/Resource/Type", "Coins");
    Choose("Window/View/Scroll/Content/resources/Item/Group", "MergeItem");
    // The typed 00 joins a 1 already in the field, which makes the 100 coins checked below.
    Run("tap name:Resource/Amount\ntype 00\ntap name:Resource/Add\ntap name:Item/Add");
    EXPECT_EQ(Balance(GameResourceType::Coins), coins + 100);
    EXPECT_EQ(Get<RewardsQueueManager>().items.size(), 1u);
    // Puts the granted coins in the save, so that the old balance after the restart shows the work
    // of the reset and not just the loss of an unsaved change.
    Get<SaveManager>().Save();

    ShowTab("CheatsTab");
    Run("tap name:FullReset");
    EXPECT_FALSE(Player().IsRunning());
    Restart();
    EXPECT_EQ(Balance(GameResourceType::Coins), coins);
}

TEST_F(DebugWindow, TheCheatsSkipTheLessonsAndLogWhatTheOrdersNeed) {
    withTutorials = true;
    Open();
    ASSERT_TRUE(State().tutorial);
    ShowTab("CheatsTab");
    Run("tap name:SkipTutorials\nwait 0.5");
    EXPECT_FALSE(State().tutorial);

    ClearBoard();
    Put("flower_2", {1, 1});
    Get<MergeCoreManager>().RefreshAvailableItems();
    Run("tap name:DumpQuests");
    // The dump arrives as logged errors, in the order built here. The requirement ids are asked of
    // the running game, so a change to the orders does not break the test.
    Names expected{"________________IQuestRequirementsHolder__________________"};
    for (const std::string& id : Get<IQuestRequirementsHolder>().GetRequirements()) expected.push_back(id);
    expected.insert(expected.end(), {"____________________MergeCoreManager______________________",
                                     "____AvailableItems____", "bag", "flower_2"});
    EXPECT_EQ(TakeErrors(), expected);
}

TEST_F(DebugWindow, ThePetTabsFollowAndEditThePets) {
    options.sandbox = true;
    Open();
    ShowTab("Pets");
    // The pet is added while the Pets tab is already open, so its editor has to appear by itself
    // before the points can be typed.
    Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling");
    Run("wait 1\ntap name:demand/Points/Input\ntype 0\\n");
    Pet& pet = *Get<PetsManager>().GetPetByID("mossling");
    EXPECT_EQ(pet.Demands().front()->Points(), 0);
    Get<PetsManager>().CreateAndAddPet("emberkit");
    Run("wait 0.1\ntap text:emberkit");

    ShowTab("PetsQuests");
    Run("tap name:First");
    EXPECT_GT(pet.Demands().front()->Points() + pet.Evolution().Points(), 0);

    ShowTab("Console");
    for (const char* command : {"GivePetItems", "GiveRoomItems", "SetPReward 2", "CollectAllPets", "rrpets"})
        Enter(command);
    EXPECT_EQ(Get<PetsCustomizationsManager>().Datas().size(), 3u);
    EXPECT_GT(Get<PetsCustomizationsManager>().ItemAmount("hat_crown"), 0);
    EXPECT_EQ(Get<PrestigeRewardsManager>().RewardsCount(), 2);
}

TEST_F(DebugWindow, TheSceneDumpLeavesItselfOutAndGreysWhatIsHidden) {
    Open();
    ShowTab("ScenesHierarchy");
    const auto dump = [this] {
        Run("tap name:Dump\nwait 0.1");
        std::vector<const Label*> lines;
        for (const auto& child : Scenes::Current().FindComponent<ScenesHierarchyTab>()->GetObject().Children()) {
            if (const auto* label = child->GetComponent<Label>(); label && child->Name != "Dump")
                lines.push_back(label);
        }
        return lines;
    };
    // The first dump fills the tab with lines, so the second has earlier output in the scene that
    // it must leave out. Labels are kept from the second call alone, as a new dump may replace the
    // old ones.
    dump();
    const auto lines = dump();
    Names scenes;
    for (const Label* line : lines) {
        if (line->Text().starts_with("Scene: ")) scenes.push_back(line->Text());
    }
    EXPECT_THAT(scenes, ElementsAre("Scene: Main", "Scene: UI", "Scene: " + Scenes::Current().Survivors().Name));

    // Below a grey line, every line that is indented further is grey as well.
    const auto depth = [](const Label& line) {
        // A scene has depth 0, the other lines the position of their branch mark plus one: a mark
        // at the start gives 1, one after four characters gives 5. Without a mark the result is 0
        // too, because npos + 1 wraps round.
        return line.Text().starts_with("Scene: ") ? 0 : line.Text().find("|--") + 1;
    };
    int greyed = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]->GetColor() == Color{0, 0, 0, 1}) continue;
        // Walks down from a grey line until the depth falls back to its own or less. The counter
        // counts compared pairs, so grey lines of depths 1, 5 and 9 in a row make 2 + 1 = 3; the
        // check after the loops fails if nothing was compared.
        for (size_t j = i + 1; j < lines.size() && depth(*lines[j]) > depth(*lines[i]); ++j, ++greyed)
            EXPECT_EQ(lines[j]->GetColor(), lines[i]->GetColor()) << lines[j]->Text();
    }
    EXPECT_GT(greyed, 0);
}

TEST_F(DebugWindow, AWishThatCannotBeGrantedStaysWithItsButton) {
    options.sandbox = true;
    Open();
    Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling");
    const Ref<Quest> wish = Get<PetsQuestsSource>().Quests().front();
    // An item that the player has already cannot be given again.
    Get<PetsCustomizationsManager>().GiveItem("hat_crown");
    // With a reward that cannot be given, tapping First must leave the wish in the list and its
    // button tappable.
    wish->rewards.push_back(New<PetCustomizationQuestElement>("hat_crown", 1));
    ShowTab("PetsQuests");
    Run("tap name:First\nwait 0.1");
    EXPECT_TRUE(Contains(Get<PetsQuestsSource>().Quests(), wish));
    EXPECT_THAT(Run("targets"), HasSubstr("First"));
}

TEST_F(DebugWindow, TheTestPurchasesGoThroughTheStore) {
    Open();
    Enter("TestPurchase1");
    // The window is closed before the store's prompt is confirmed, and opened again for the next
    // command.
    Run("tap name:DebugButton\nwait 0.5\ntap name:Confirm\nwait 0.5\ntap name:DebugButton\nwait 0.1");
    Enter("TestPurchase2");
    Run("tap name:DebugButton\nwait 0.5\ntap name:Confirm\nwait 0.5");
    EXPECT_THAT(Get<PurchaseHistoryManager>().GetProductIds(), ElementsAre("crystals_small", "crystals_medium"));
    Names finished;
    for (const auto& entry : Scenes::Current().FindComponent<WindowDebug>()->LogEntries()) {
        if (entry.LogString.ends_with(" purchase finished")) finished.push_back(entry.LogString);
    }
    EXPECT_THAT(finished, ElementsAre(testing::EndsWith("] crystals_small purchase finished"),
                                      testing::EndsWith("] crystals_medium purchase finished")));
}

TEST_F(DebugWindow, TheFigureSceneTakesThePlaceOfTheGame) {
    options.sandbox = true;
    Open();
    Enter("CustomScene");
    Run("wait 1\ntap text:joy");
    EXPECT_FALSE(Scenes::Current().Find("Main"));
    EXPECT_EQ(Scenes::Current().FindComponent<Dropdown>()->Options().size(), 9u);
    EXPECT_EQ(Scenes::Current().FindComponent<SkeletonGraphic>()->GetAnimationState().Current(0)->name, "joy");
}

}  // namespace

}  // namespace Fernhollow
