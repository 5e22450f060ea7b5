/*
 * Plays scripts against a small scene and checks what the game saw of them. The fixture boots a
 * Player on that scene and collects clicks and store results in one list of events, which the
 * tests compare in order. A test may boot again: this replaces the Player and binds the new
 * buttons, while the data folder, the output and the events carry over. The last test runs the
 * finished program through the shell and looks at its exit status.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Object/Console.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/Store/IStore.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files/Files.h"
#include "Engine/System/Time/Clock.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/TextField.h"
#include "tools/bake/Data/DataBaker.h"
#include "tools/drive/Player.h"

namespace Fernhollow::Drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each child sets up one case. Lid is larger than the 320x112 button under it and hides it whole,
// while Thumb is 180 wide and leaves 70 free on either side of Peeping. Content is 700 high in a
// list of 400, so Last at its bottom starts out of view.
constexpr const char* Scene = R"(
components: {Canvas: {}}
children:
  Give: {use: ui/button_green, pos: [0, 600], set: {Label.Label.text: "<b>Give</b> all"}}
  Locked: {use: ui/button_green, pos: [0, 800], set: {.Button.interactable: false}}
  Hidden: {use: ui/button_green, pos: [0, 400]}
  Lid: {pos: [0, 400], size: [500, 180], components: {Image: {}}}
  Peeping: {use: ui/button_green, pos: [0, 200]}
  Thumb: {pos: [0, 200], size: [180, 180], components: {Image: {}}}
  Away: {use: ui/button_green, pos: [2000, 0]}
  Field: {use: ui/text_field}
  List:
    use: ui/scroll
    anchor: center
    margin: null
    pos: [0, -400]
    size: [600, 400]
    children:
      Content:
        size: [0, 700]
        children:
          Last: {use: ui/button_green, anchor: bottom, pos: [0, 60]}
)";

struct OneCellGame final : IGameKnowledge {
    bool IsPlayable() override { return true; }
    std::optional<Vec2> Locate(const std::string& kind, const std::string&) override {
        // These are window pixels: the window is half the size of the script's coordinates, so
        // this is the same point as at:540,1560, the middle of Give.
        return kind == "cell" ? std::optional(Vec2(270, 780)) : std::nullopt;
    }
    std::vector<Vec2> PlacesOfInterest() override { return {}; }
    // The result tells whether the command was known here. Whatever is refused, such as "dance",
    // ends as a usage error.
    bool TryRun(Player& player, const Words& command) override {
        if (command[0] == "state") player.Output() << "{}";
        return command[0] == "state";
    }
};

class PlayerTest : public testing::Test, public IStoreListener {
protected:
    PlayerTest() { Boot(); }

    void Boot() {
        // The old run has to end before the next one starts on the same data folder.
        _player.reset();
        _player.emplace(PlayerOptions{.dataFolder = _data.Path(),
                                      .windowSize = {540, 960},
                                      .scene = "Trial",
                                      .game = std::make_shared<OneCellGame>(),
                                      .beforeBoot = AddContent},
                        _output);
        // These are the buttons of the new run. Handlers bound to an earlier run do not carry
        // over, so without this loop a reboot would leave the events empty.
        for (Button* button : Scenes::Current().FindComponents<Button>()) {
            button->OnClick.Add(this, [this, button] { _events.push_back(button->GetObject().Name); });
        }
    }

    static void AddContent() {
        Bake::DataBaker baker;
        // The sources below use templates from the game's content, such as ui/button_green, so the
        // baker has to know that folder too.
        baker.AddFolder(Application::ProgramFolder() / "../../../content");
        const auto add = [&](const std::string& name, const std::string& yaml) {
            baker.AddSource(name, yaml, name);
            AssetLibrary::Current().MountPack(baker.Bake(name), "");
        };
        add("scenes/Trial.yaml", Scene);
        add("settings/StoreListing.yaml", "products: {gems: {title: Handful of crystals, price: 1.99}}");
    }

    // Runs on the same Player as the call before, so a pause or a scrolled list lasts from one
    // script to the next. A command that fails throws out of here.
    void Play(const std::string& script) {
        std::istringstream lines(script);
        _player->Run(lines);
    }

    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
    void OnPurchaseFailed(const Product&, PurchaseFailureReason) override { _events.emplace_back("failed"); }
    PurchaseProcessingResult ProcessPurchase(const Product&) override {
        _events.emplace_back("paid");
        return PurchaseProcessingResult::Complete;
    }

    TemporaryFolder _data;
    std::ostringstream _output;
    std::vector<std::string> _events;
    // Declared last, so that it is destroyed first, while the folder and the stream that it was
    // given still exist.
    std::optional<Player> _player;
};

TEST_F(PlayerTest, ReachesAButtonByEveryKindOfTarget) {
    // Five different targets lead to Give: its path, its text without the markup, a part of its
    // text, a point and a cell. Peeping is reached although its middle is covered.
    Play(
        "# a comment\n\ntap name:Trial/Give\ntap text:Give all\nhold \"text:ve al\" 1\ntap at:540,1560\ntap cell:0,0\n"
        "tap name:Peeping\nstate");
    EXPECT_THAT(_events, ElementsAre("Give", "Give", "Give", "Give", "Give", "Peeping"));
    EXPECT_EQ(_output.str(), "{}");
}

TEST_F(PlayerTest, SaysWhyACommandCannotBeDone) {
    // The cases share one Player, so the pause comes last; before the others it would change their
    // reasons. A part of a name finds nothing, unlike a part of a text.
    const std::pair<std::string, std::string> cases[] = {
        {"wait 0\ntap name:Hidden", "line 2 (tap name:Hidden): Trial/Hidden is covered by Trial/Lid"},
        {"tap name:Away", "is off the screen"},
        {"tap name:Last", "is scrolled out of view"},
        {"tap name:ive", "Nothing on the screen"},
        {"type hello", "No text field"},
        {"spawn no/such", "no/such"},
        {"pause\ntap name:Give", "paused"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT([&] { Play(script); }, testing::ThrowsMessage<CommandError>(HasSubstr(reason)));
    }
    // These lines are malformed rather than impossible at the moment, hence the other exception.
    // The game is still paused here, and that does not hide the mistake.
    for (const char* line :
         {"dance", "wait", "wait -1", "wait nan", "tap Give", "tap at:1", "tap over:there", "blur now"}) {
        EXPECT_THROW(Play(line), UsageError) << line;
    }
    EXPECT_THAT(_events, testing::IsEmpty());
}

TEST_F(PlayerTest, ListsOnlyWhatCanBeTapped) {
    Play("targets");
    // The place is the button's centre: the middle of the screen at 540,960 plus its position of
    // 0,600.
    EXPECT_THAT(_output.str(), HasSubstr("name:Trial/Give \"Give all\" at:540,1560 320x112\n"));
    for (const char* name : {"Locked", "Hidden", "Away", "Last"}) EXPECT_THAT(_output.str(), Not(HasSubstr(name)));
}

TEST_F(PlayerTest, TypesDragsAndScrolls) {
    Scenes::Current().FindComponent<TextField>()->OnSubmit.Add(
        this, [this](const std::string& text) { _events.push_back(text); });
    // The escaped \\n reaches the script as a backslash and an n, and submits the field. The drag
    // covers 350, more than the 300 that the list can scroll, so Last comes into view; the scroll
    // at the end takes it out again.
    Play(
        "tap name:Field\ntype two words\\n\ndrag at:540,400 at:540,750\nwait 1\ntap name:Last\nscroll name:List "
        "20\nwait 1");
    EXPECT_THAT(_events, ElementsAre("two words", "Last"));
    EXPECT_THROW(Play("tap name:Last"), CommandError);
}

TEST_F(PlayerTest, WhilePausedOnlyTheClockRuns) {
    const DateTime start = Clock::UtcNow();
    Runtime::On(Phase::Update).Add(this, [this] { _events.emplace_back("frame"); });
    Application::Current().OnFocus.Add(this,
                                       [this](bool focused) { _events.emplace_back(focused ? "focus" : "blur"); });
    // Waiting 100 and setting the clock back by 40 leaves 60 seconds. The single "frame" after
    // "focus" shows that no frame ran before the resume.
    Play("pause\nwait 100\nclock -40\nresume");
    EXPECT_THAT(_events, ElementsAre("blur", "focus", "frame"));
    EXPECT_NEAR((Clock::UtcNow() - start).TotalSeconds(), 60, 0.1);
}

TEST_F(PlayerTest, QuittingSavesAndAKillDoesNot) {
    const auto file = _data.Path() / "save/progress";
    for (const std::string ending : {"quit", "kill"}) {
        Boot();
        // Written anew on each pass, so that the "after" left by quitting cannot be taken for a
        // save by the kill.
        Files::WriteAtomically(file, "before");
        Application::Current().OnQuit.Add(this, [&] { Files::WriteAtomically(file, "after"); });
        // The tap has no target and would throw if it ran, so this also checks that the script
        // stops at the ending.
        Play(ending + "\ntap name:Nothing");
        EXPECT_EQ(Files::Read(file), ending == "quit" ? "after" : "before");
    }
}

TEST_F(PlayerTest, TheMonkeyFindsButtonsAndRepeatsItself) {
    Play("monkey 100");
    // Emptying the list here lets the second run be compared on its own.
    const auto first = std::exchange(_events, {});
    Boot();
    Play("monkey 100");
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(_events, first);
    EXPECT_EQ(Console::ErrorCount(), 0);
}

TEST_F(PlayerTest, TheStoresPromptCoversTheGameAndCanBeAnswered) {
    auto& store = Services::Get<IStore>();
    store.Initialize(*this, {{"gems"}});
    Play("wait 1");
    for (const std::string answer : {"Cancel", "Buy"}) {
        store.InitiatePurchase("gems");
        Play("wait 0.1");
        // The open prompt covers the game, so Give cannot be reached until the prompt is answered.
        EXPECT_THROW(Play("tap name:Give"), CommandError);
        // The price comes from the StoreListing entry above. Tapping it shows that the prompt
        // displays it and does not count as an answer.
        Play("tap text:$1.99\ntap text:" + answer);
    }
    Play("tap name:Give");
    EXPECT_THAT(_events, ElementsAre("failed", "paid", "Give"));
}

TEST(DriveProgramTest, ItsStatusTellsHowTheScriptWent) {
    const TemporaryFolder folder;
    const std::string picture = folder.Path() / "shot.png";
    // Status 0 is a finished script, 1 a command that could not be done, and 2 a mistake in the
    // script or the arguments. The kill ends its script with 0 before "dance" could turn that into
    // 2.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"--size 108x192 -", "shot " + picture, 0},
        {"-", "kill\ndance", 0},
        {"-", "tap name:Nothing", 1},
        {"-", "dance", 2},
        {"--size big -", "", 2},
        {"no-such-script", "", 2},
    };
    for (const auto& [arguments, script, status] : cases) {
        const std::string command =
            fmt::format("echo '{}' | '{}' --scene Stage {} 2>/dev/null", script,
                        (Application::ProgramFolder() / "fernhollow-drive").string(), arguments);
        // The shell reports the status of the last command in the pipe, which is the program and
        // not echo.
        const int result = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == status) << command;
    }
    EXPECT_THAT(Files::Read(picture), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace Fernhollow::Drive
