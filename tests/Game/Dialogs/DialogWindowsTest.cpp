/*
 * Plays dialogs through the real windows: the single dialog window with its upgrade button, the
 * messenger with its two pages, and the staged window. A test gives a chain a dialog with
 * Story().AddNewDialog(), opens a window with a model naming that chain, taps controls by name and
 * then reads rows, texts and window state. The cart building supplies the quest shown in the
 * dialog window, so paying there also changes the building. Opening a window before its chain has
 * a dialog is a case of its own, which logs an error and closes the window.
 */
#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Dialogs/ChainList/DialogChainFactory.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Game/Buildings/BuildingQuestRequireElement.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Dialogs/DialogWindow.h"
#include "Game/Dialogs/Messages/MessagesController.h"
#include "Game/Dialogs/Messages/TextMessageView.h"
#include "Game/Dialogs/Messenger/ChainsController.h"
#include "Game/Dialogs/Messenger/MessengerWindow.h"
#include "Game/Dialogs/Messenger/PageSnapper.h"
#include "General/GameResources/BrookPlayerLevelProvider.h"
#include "General/GameResources/GameResourcesManager.h"
#include "RecycleScrollerUI/RecycleScroller.h"
#include "Subsystem/UI/UISettings.h"
#include "Subsystem/UI/UIWindowType.h"
#include "tests/General/ResourcesUI/Support/PricesTest.h"

namespace Fernhollow {

namespace {

const std::string Wagon = "Dialog/wagon";

class DialogWindows : public PricesTest {
protected:
    void Prepare() override {
        PricesTest::Prepare();
        AddSettings("BuildingsSettings", R"(
BuildingsSettingsList: [cart]
BuildingsSettingsByID: { cart: cart })");
        // The first upgrade costs 2 coins and can be paid from the starting balance. The second
        // asks for 50 coins and 5 crystals, which shows the window with a price out of reach.
        AddContent("settings/cart", R"(
__type: BuildingSettings
ID: cart
Name: Wagon
LevelsSettings:
  - Upgrade: [{ requires: [{ __type: ResourceQuestElement, type: Coins, amount: 2 }] }]
  - Upgrade:
      - requires: [{ __type: ResourceQuestElement, type: Coins, amount: 50 }, { __type: ResourceQuestElement, type: Crystals, amount: 5 }]
  - {})");
    }

    void Install(DiContainer& container) override {
        PricesTest::Install(container);
        container.Bind<DialogsManager>().AsSelf().AsInterfaces();
        container.Bind<DialogChainFactory>();
        container.Bind<BrookPlayerLevelProvider>().AsInterfaces();
        container.Bind<BuildingsManager>().AsSelf().AsInterfaces();
        container.Bind<PoolsManager>().AsSelf().AsInterfaces();
        // The row template is spawned inactive, so it is not itself on show beside the rows.
        container.BindFactory<BuildingQuestRequireElement::Pool>(
            PoolSource{Spawn("{ use: buildings/requirement, active: false }"), SceneObject::Create("Rows")});
    }

    void SetUp() override {
        Boot();
        // Objects made by the pools get their dependencies here, at the moment they are created;
        // without this the pooled rows would come up without them.
        Get<PoolsManager>().ObjectCreated.Add(this, [this](SceneObject& made) { InjectTree(Container(), made); });
    }

    DialogsManager& Story() { return Get<DialogsManager>(); }
    Building& Cart() { return *Get<BuildingsManager>().GetBuildingByID("cart"); }
    MessagesController& Chat() { return *Find("Chat").GetComponent<MessagesController>(); }
    // Counts the rows in the scroller's data, including those scrolled out of sight, which may
    // have no object at the time.
    int Rows() { return Chat().RecycleScroller->NumberOfCells(); }
    bool CanReveal() { return Find("Next").GetComponent<Button>()->IsUsable(); }
    // Find() throws when nothing has that path, so an object that does not exist and one that is
    // inactive both give false.
    static bool Shows(const std::string& path) {
        try {
            return Find(path).ActiveInHierarchy();
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    // The model takes the cart's quest as it is at this moment, so after an upgrade the window has
    // to be opened again through here to show the next price.
    DialogWindow& OpenCart() {
        return Open<DialogWindow>(DialogWindowType::DialogWindow,
                                  New<DialogWindowModel>(Wagon, "cart", Cart().CurrentQuest()));
    }
};

TEST_F(DialogWindows, ANewDialogIsRevealedOneMessageAtATimeAndEndsInTheNextUpgrade) {
    Story().AddNewDialog(Wagon);
    OpenCart();
    EXPECT_EQ(TextOf("Title"), "Wagon(0/2)");
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(Shows("message_0_0/Content/Preview"));
    // The height of the closed preview is kept to show below that the row grows when its bubble
    // opens.
    const float collapsed = Find("message_0_0").Size().y;
    // The hint comes up after a few idle seconds, and the tap that follows puts it away.
    RunFor(5);
    EXPECT_TRUE(Shows("Hint"));

    Tap("Next");
    EXPECT_FALSE(Shows("Hint"));
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(Shows("message_0_0/Content/Bubble"));
    EXPECT_GT(Find("message_0_0").Size().y, collapsed);

    // The limit of ten taps ends the loop even if the button stays usable, so the test fails
    // instead of hanging.
    for (int taps = 0; taps < 10 && CanReveal(); ++taps) Tap("Next");
    // Each tap opens the waiting row and adds another below it: one row before the first tap, two
    // after it. With every message open there is thus one row more than there are messages.
    EXPECT_EQ(Rows(), CountOf(Story().GetChainDataByID(Wagon)->RecivedDialogs[0]->Messages) + 1);
    EXPECT_FALSE(Shows("Skip"));
    // Longer than the wait that brought the hint up before, so it stays away once nothing is left
    // to reveal.
    RunFor(6);
    EXPECT_FALSE(Shows("Hint"));

    // Pays the 2 coins, closes the window and finishes the cart's first level.
    Tap("Build");
    EXPECT_FALSE(UI().IsSomeWindowShowing());
    EXPECT_EQ(Cart().Level(), 1);
    OpenCart();
    // The dialog was read to its end, so nothing can be revealed on the second visit.
    EXPECT_FALSE(CanReveal());
    EXPECT_TRUE(Shows("NotYet"));
    // 4 coins are left of the starting 6, and the amount is coloured because it falls short of 50.
    EXPECT_EQ(TextOf("Count"), "<color=#E23E3B>4</color>/50");
}

TEST_F(DialogWindows, OnlyClosingItsOwnWindowReportsTheDialogAsRead) {
    std::vector<std::tuple<std::string, int, int>> viewed;
    Story().OnDialogViewed.Add(
        this, [&](const std::string& id, int last, int seconds) { viewed.emplace_back(id, last, seconds); });
    Story().AddNewDialog(Wagon);
    Story().AddNewDialog(Wagon);
    OpenCart().animationType = WindowAnimationType::None;
    RunFor(2);
    Tap("Close");
    // Two dialogs were received, so the last index is 1, and the window was open for the 2 seconds
    // run above.
    EXPECT_EQ(viewed, (std::vector{std::tuple(Wagon, 1, 2)}));
    EXPECT_FALSE(Story().GetChainDataByID(Wagon)->HasNewDialog);

    Story().AddNewDialog(Wagon);
    OpenCart();
    // Closing everything at once goes past the window's own close button: no second report is made
    // and the dialog stays marked as new.
    UI().CloseAllWindows(true);
    EXPECT_EQ(viewed.size(), 1u);
    EXPECT_TRUE(Story().GetChainDataByID(Wagon)->HasNewDialog);
}

TEST_F(DialogWindows, WithoutItsBuildingTheHeaderKeepsItsText) {
    Story().AddNewDialog(Wagon);
    OpenCart();
    Tap("Close");
    // No building has this ID, so nothing writes a new title and the text of the previous opening
    // is still there.
    Open<DialogWindow>(DialogWindowType::DialogWindow, New<DialogWindowModel>(Wagon, "nowhere", Cart().CurrentQuest()));
    EXPECT_EQ(TextOf("Title"), "Wagon(0/2)");
}

TEST_F(DialogWindows, AChainNeverReceivedClosesTheWindowProperly) {
    // No dialog has been added yet. The window must go through a full close, counted by
    // windowsClosed, rather than just disappear; otherwise the opening further down could find the
    // interface in a half-open state.
    OpenCart();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(UI().IsSomeWindowShowing());
    EXPECT_EQ(windowsClosed, 1);

    Story().AddNewDialog(Wagon);
    OpenCart();
    Tap("Next");
    EXPECT_EQ(Rows(), 2);
}

TEST_F(DialogWindows, AMessageScrolledOutOfSightStillOpens) {
    // Three dialogs make the list long enough for its last row to leave the view when scrolled to
    // the top.
    for (int i = 0; i < 3; ++i) Story().AddNewDialog(Wagon);
    OpenCart();
    // The name is taken while the row is still in view, since the scroller may give its cell up
    // once it is scrolled away.
    const std::string waiting = Chat().RecycleScroller->GetCellViewAtDataIndex(Rows() - 1)->RectTransform().Name;
    Chat().RecycleScroller->SetScrollPositionImmediately(0);
    Frames(2);
    // Asserted rather than expected: if the row were still visible, the rest would prove nothing.
    ASSERT_FALSE(Shows(waiting));
    Tap("Next");
    EXPECT_TRUE(Shows(waiting + "/Content/Bubble"));
}

TEST_F(DialogWindows, MessagesWithoutATemplateAreLoggedAndDropped) {
    // Opened without a model, so the window brings no messages of its own and the list can be
    // handed to the controller directly.
    Open(DialogWindowType::DialogWindow);
    const auto messages = New<MessageList>();
    messages->Add(*New<GiftMessageSettings>(), false);
    messages->Add(*New<TechMessageSettings>(), true);
    messages->Add(*New<TextMessageSettings>(), true);
    messages->Add(*New<ThinkBubbleSettings>(), true);
    Chat().Show(*messages);
    EXPECT_TRUE(Chat().ShowNewMessage());
    EXPECT_TRUE(Chat().ShowNewMessage());
    // Three of the four messages have no template. Each logs one error and leaves the list, and
    // revealing carries on past them, so both calls still return true.
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(messages->Entries.size(), 1u);
}

TEST_F(DialogWindows, EveryRewardedDialogOfTheStoryCanBeSkippedToAndFitsItsBubbles) {
    // Walks the chains of the loaded settings instead of a fixed list, so a dialog added to the
    // content is covered without touching this test.
    for (const auto& chain : Get<AssetsManager>().RequireModuleSettings<DialogsSettings>().Chains) {
        for (int dialog = 0; dialog < CountOf(chain->Dialogs); ++dialog) {
            // One dialog is added on each pass, so the chain grows and later passes skip past a
            // longer history.
            Story().AddNewDialog(chain->ID);
            Open(DialogWindowType::DialogWindow, New<MessengerWindowModel>(chain->ID));
            Tap("Skip");
            EXPECT_FALSE(CanReveal());
            // Skipping must also leave the list scrolled to its last row.
            EXPECT_EQ(Chat().RecycleScroller->EndDataIndex(), Rows() - 1);
            for (const auto* row : Find("List").GetComponentsInChildren<TextMessageView>()) {
                EXPECT_TRUE(row->Bubble->ActiveSelf());
                // The text is printed on failure, because the row alone would not tell which
                // message is too long for its bubble.
                EXPECT_FALSE(row->Text->Overflows()) << row->Text->Text();
            }
            Tap("Close");
        }
    }
}

TEST_F(DialogWindows, TheMessengerListsChainsAndTurnsItsPages) {
    Story().AddNewDialog(Wagon);
    Story().AddNewDialog("Dialog/bakery");
    auto& window = Open<MessengerWindow>(DialogWindowType::MessengerWindow);
    const SceneObject& list = window.ChainsController->Scroll->Content();
    EXPECT_EQ(list.ChildCount(), 2);

    const auto messages = [&window] { return window.MessagesController->RecycleScroller->NumberOfCells(); };
    TestInterface::Tap(list.Child(1));
    Frames(3);
    // Back is pressed three frames into the turn, while the page is still moving. It must be
    // ignored, so the turn still ends on page 1.
    window.HandleBackClick();
    Settle();
    EXPECT_EQ(window.ScrollSnap->CurrentPage(), 1);
    EXPECT_GT(messages(), 1);
    // The first step back returns to the list and clears the messages; the second closes the
    // window and empties the list as well.
    Tap("GoBack");
    EXPECT_EQ(window.ScrollSnap->CurrentPage(), 0);
    EXPECT_EQ(messages(), 0);
    Tap("GoBack");
    EXPECT_FALSE(window.isShowing);
    EXPECT_EQ(list.ChildCount(), 0);

    // Opened for a given chain, the messenger goes straight to the messages, and a single step
    // back closes it instead of turning to the list.
    Open(DialogWindowType::MessengerWindow, New<MessengerWindowModel>(Wagon));
    Settle();
    EXPECT_EQ(window.ScrollSnap->CurrentPage(), 1);
    EXPECT_GT(messages(), 1);
    Tap("GoBack");
    EXPECT_FALSE(window.isShowing);
}

TEST_F(DialogWindows, TheStagedWindowClosesItselfWhenItHasNoDialog) {
    Story().AddNewDialog(Wagon);
    Open(DialogWindowType::DialogRewardWindow, New<MessengerWindowModel>(Wagon));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(UI().IsSomeWindowShowing());

    // This time another window is opened on top before the staged one can close. It stays showing
    // underneath and closes itself only after the messenger is hidden.
    UI().Show(DialogWindowType::DialogRewardWindow, New<MessengerWindowModel>(Wagon));
    Open(DialogWindowType::MessengerWindow);
    EXPECT_EQ(TakeErrors().size(), 1u);
    ASSERT_TRUE(UI().GetWindow(DialogWindowType::DialogRewardWindow)->isShowing);
    UI().Hide(DialogWindowType::MessengerWindow);
    Settle();
    EXPECT_FALSE(UI().IsSomeWindowShowing());
}

TEST_F(DialogWindows, TheStagedWindowPlaysTheDialogOfItsTemplate) {
    // Builds on the staged window's own template and replaces only its dialog, with one message of
    // each kind that the stage shows.
    AddContent("templates/play", R"(
use: windows/dialog_staged
set:
  Panel.DialogController._currentDialog:
    Messages:
      - { __type: TextMessageSettings, _alignment: Left, Name: Wenna, Avatar: portraits/wenna, Text: "Is that a lantern I see down the road?" }
      - { __type: ThinkBubbleSettings, _alignment: Right, Avatar: portraits/gristow, Text: It hangs crooked. }
      - { __type: StickerMessageSettings, Texture: stickers/lantern })");
    // The window settings must point at the new template before the window is opened below.
    Get<AssetsManager>()
        .RequireModuleSettings<UISettings>()
        .windows.At(DialogWindowType::DialogRewardWindow)
        .templateRef.Key = "play";
    Story().AddNewDialog(Wagon);
    Open(DialogWindowType::DialogRewardWindow, New<MessengerWindowModel>(Wagon));
    const Label& speech = *Find("Speech").GetComponent<Label>();
    // The speech is written out letter by letter, so right after opening only part of it can be
    // seen.
    EXPECT_LT(speech.VisibleCharacters(), speech.CharacterCount());

    // A tap while the speech is still being written completes it at once.
    TestInterface::Tap(Find("Next"));
    Frames(2);
    EXPECT_EQ(speech.VisibleCharacters(), speech.CharacterCount());
    EXPECT_EQ(TextOf("Thought/Text"), "It hangs crooked.");
    // After some idle seconds the prompt to go on appears. The next taps replace the thought with
    // the sticker, then show the end mark, then close the window.
    RunFor(6);
    EXPECT_TRUE(Shows("GoOn"));
    Tap("Next");
    EXPECT_FALSE(Shows("Thought"));
    EXPECT_TRUE(Shows("Sticker"));
    Tap("Next");
    EXPECT_TRUE(Shows("Done"));
    Tap("Next");
    EXPECT_EQ(windowsClosed, 1);
}

}  // namespace

}  // namespace Fernhollow
