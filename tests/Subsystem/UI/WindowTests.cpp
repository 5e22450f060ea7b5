/*
 * Opens, covers, queues and closes windows through the window manager and checks what goes with
 * them: dimming, drawing order, HUD state, input blocking and the events raised. The fixture adds
 * three windows of its own to the game's Info and Warning, and starts from the AllBasic HUD state,
 * to which the HUD must return once the last window has closed. `Open` and `Tap` wait for
 * animations, while `UI().Show` and `UI().Hide` return at once, so tests use the latter to act in
 * the middle of one.
 */
#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/System/Device.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/UI/Cinematic/UICinematicManager.h"
#include "Subsystem/UI/UICanvasLayer.h"
#include "Subsystem/UI/UIHierarchy.h"
#include "Subsystem/UI/UISettings.h"
#include "Subsystem/UI/Windows/ConfirmWindow.h"
#include "Subsystem/UI/Windows/ExampleWindow.h"
#include "Subsystem/UI/Windows/InfoWindow.h"
#include "tests/Subsystem/UI/Support/UITest.h"

namespace Fernhollow {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const MultiEnum Info = UIWindowType::Info;
const MultiEnum Warning = UIWindowType::Warning;
// This type and the next two are made from a name, which has to match the part after the dot in
// the fixture's settings keys.
const MultiEnum Broken{UIWindowType::ENUM_NAME, "Broken"};
const MultiEnum Example{UIWindowType::ENUM_NAME, "Example"};
const MultiEnum Plain{UIWindowType::ENUM_NAME, "Plain"};

// Fails when it is given its model, whatever that is, so the exception comes in the middle of
// being shown.
struct BrokenWindow final : UIWindow {
    void SetModel(IModel*) override { throw std::runtime_error("No such model"); }
};

struct Windows : UITest {
    Windows() {
        Boot();
        HUD().SetState(HUDType::AllBasic);
        UI().OnAllWindowsClosed.Add(this, [this] { ++allClosed; });
    }

    void Prepare() override {
        // The base must run first, since the templates added here build on the game's `ui/window`.
        UITest::Prepare();
        AddContent("templates/broken", "{ use: ui/window, components: { BrokenWindow: $window } }");
        AddContent("templates/example", "{ use: ui/window, components: { ExampleWindow: $window } }");
        AddContent("templates/plain",
                   "{ use: ui/window, components: { UIWindow: { <<: $window, hiddenWhileCovered: [./Panel/Body] } } }");
        // Info and Broken are preloaded; the three entries with `preload: false` are made when
        // first shown. The preload test counts on exactly two.
        AddSettings("UISettings", R"(
            fadeSettings: {}
            windows:
              UIWindowType.Info: { templateRef: windows/info }
              UIWindowType.Warning: { templateRef: windows/warning, preload: false }
              UIWindowType.Broken: { templateRef: broken }
              UIWindowType.Example: { templateRef: example, preload: false }
              UIWindowType.Plain: { templateRef: plain, preload: false })");
    }

    static Ref<IModel> Note(const std::string& caption) { return New<InfoWindow::WindowParams>(caption, "..."); }
    static Ref<IModel> Confirmation(const std::string& text) {
        const auto model = New<ConfirmWindowModel>();
        model->confirmText = text;
        return model;
    }

    /// The drawing order of each dimming image that is on.
    static std::vector<int> Dimming() {
        std::vector<int> orders;
        for (const char* name : {"DimmingA", "DimmingB"}) {
            // An image that is off adds nothing, so a list of one number also proves that the
            // other image is off. The alpha is checked at its final value, so call this when the
            // fade is over.
            const SceneObject& image = *Find("Canvas/Screens").Parent()->Find(name);
            if (!image.ActiveSelf()) continue;
            EXPECT_FLOAT_EQ(image.GetComponent<Image>()->Alpha(), 0.35f);
            orders.push_back(image.GetComponent<Canvas>()->SortingOrder());
        }
        return orders;
    }

    static bool ShowsItsRibbon(const UIWindow& window) { return window.rootPanel->Find("Ribbon")->ActiveSelf(); }
    static bool ShowsItsClose(const UIWindow& window) { return window.closeButtons[0]->GetObject().ActiveSelf(); }

    int allClosed = 0;
};

TEST_F(Windows, StackWithTheirDimmingAndHudStatesAndUnwindStepByStep) {
    const UIWindow& info = Open(Info, Note("Hello"));
    EXPECT_THAT(Dimming(), ElementsAre(10));
    EXPECT_EQ(HUD().CurrentHudState, HUDType::Top);

    // The second window takes the next step up: its dimming goes from 10 to 12, above the first
    // window, and its own canvas lies one higher at 13. The covered window gives up its ribbon and
    // close button meanwhile.
    const UIWindow& warning = Open(Warning, Confirmation("Mind the gap"));
    EXPECT_THAT(Dimming(), ElementsAre(12));
    EXPECT_FALSE(ShowsItsRibbon(info) || ShowsItsClose(info));
    EXPECT_TRUE(ShowsItsRibbon(warning) && ShowsItsClose(warning));
    EXPECT_EQ(warning.canvasLayer->CurrentOrder(), 13);
    EXPECT_EQ(TextOf("Warning/Panel/Body/Text"), "Mind the gap");
    // A covered window can't be hidden from under the one on top; the manager throws instead.
    EXPECT_THROW(UI().Hide(Info), std::invalid_argument);

    Tap("Warning/Panel/Close");
    EXPECT_EQ(UI().activeWindow(), &info);
    EXPECT_TRUE(ShowsItsRibbon(info) && ShowsItsClose(info));
    EXPECT_THAT(Dimming(), ElementsAre(10));
    EXPECT_EQ(warning.canvasLayer->CurrentOrder(), 10);
    EXPECT_EQ(allClosed, 0);

    Tap("Okay");
    EXPECT_THAT(Dimming(), ElementsAre());
    EXPECT_EQ(HUD().CurrentHudState, HUDType::AllBasic);
    // Two windows opened and closed, but the event for all closed comes once, after the last.
    EXPECT_THAT((std::vector{windowsOpened, windowsClosed, allClosed}), ElementsAre(2, 2, 1));
}

TEST_F(Windows, OnAScreenOfAnyShapeTheInterfaceAndTheDimmingFillIt) {
    struct Case {
        Vec2Int screen;
        Vec2 canvas;
    };
    Open(Info, Note("Hello"));
    // The canvas never falls below 1080 x 1920 and grows along one side to match the screen. For
    // 768 x 1024 the height stays 1920 and the width is 1920 * 768 / 1024 = 1440; for 540 x 1170
    // the width stays 1080 and the height is 2340.
    for (const auto& [screen, canvas] : {Case{{768, 1024}, {1440, 1920}}, Case{{1080, 1920}, {1080, 1920}},
                                         Case{{540, 1170}, {1080, 2340}}, Case{{1920, 1080}, {3413.3f, 1920}}}) {
        Device::Current().screenSize = screen;
        Frames(2);
        EXPECT_LT(glm::distance(Find("Canvas/Screens").Parent()->Size(), canvas), 0.1f) << screen.x << "x" << screen.y;
        const Rect dimming = Find("DimmingA").WorldRect();
        // Turns the corners of the dimming into pixels, which must meet the corners of the screen.
        const Rect seen{Camera::Main().WorldToScreen(dimming.min), Camera::Main().WorldToScreen(dimming.max)};
        EXPECT_LT(glm::distance(seen.min, Vec2(0)) + glm::distance(seen.max, Vec2(screen)), 0.1f);
    }
}

TEST_F(Windows, ACloseButtonThatAWindowHidItselfStaysHiddenWhenItIsUncovered) {
    UIWindow& info = Open(Info, Note("Hello"));
    // Covering hides the ribbon and the button, but uncovering may bring back just what covering
    // itself put away. The ribbon returns, while this button was off before and stays off.
    info.closeButtons[0]->GetObject().SetActive(false);
    Open(Warning, Confirmation("Mind the gap"));
    Tap("Warning/Panel/Close");
    EXPECT_TRUE(ShowsItsRibbon(info));
    EXPECT_FALSE(ShowsItsClose(info));
}

TEST_F(Windows, PutAwayWhileCoveredWhatTheirTemplateSaysAndNothingElse) {
    const UIWindow& plain = Open(Plain);
    Open(Warning, Confirmation("Mind the gap"));
    // Plain lists its Body as the thing to hide, in place of the usual parts, so its ribbon and
    // close button stay.
    EXPECT_FALSE(plain.rootPanel->Find("Body")->ActiveSelf());
    EXPECT_TRUE(ShowsItsRibbon(plain) && ShowsItsClose(plain));
    // Plain's own close button is still visible here, so the path has to name Warning to hit the
    // right one.
    Tap("Warning/Panel/Close");
    EXPECT_TRUE(plain.rootPanel->Find("Body")->ActiveSelf());
}

TEST_F(Windows, SwallowTapsWhileTheyAnimate) {
    // With the window already made, Show starts animating without waiting for a load, and eight
    // frames later it is still moving. The tap on Okay must have no effect, or the window would be
    // gone by the end of `Tap`.
    Finish(UI().PreloadWindows());
    UI().Show(Info, Note("Hello"));
    Frames(8);
    Tap("Okay");
    EXPECT_TRUE(UI().IsSomeWindowShowing());

    // Asking for a window that is still hiding is refused with a log line. The request is not
    // queued either: after the wait nothing is showing.
    UI().Hide(Info);
    UI().Show(Info, Note("Too soon"));
    EXPECT_THAT(Lines(), Contains(HasSubstr("Window Info already showing!")));
    Settle();
    EXPECT_FALSE(Get<UIBlocker>().HasBlockers() || UI().IsSomeWindowShowing());
}

TEST_F(Windows, QueuedForOneTypeAllAppearInTurn) {
    // Unlike the input blocker, the manager holds an owner once however often it is added, so a
    // single removal lets the queue go.
    UI().AddBlocker(*this);
    UI().AddBlocker(*this);
    for (const char* caption : {"First", "Second"}) UI().Show(Info, Note(caption));
    Settle();
    EXPECT_FALSE(UI().IsSomeWindowShowing());

    UI().RemoveBlocker(*this);
    Settle();
    for (const char* caption : {"First", "Second"}) {
        EXPECT_EQ(TextOf("Title"), caption);
        // On the second pass the first window has closed already, yet the event has not come,
        // because another was waiting in the queue.
        EXPECT_EQ(allClosed, 0);
        Tap("Okay");
    }
    EXPECT_EQ(allClosed, 1);
}

TEST_F(Windows, AreDroppedWhileShowingIsLocked) {
    UI().LockWindowShowing();
    UI().Show(Info, Note("Lost"));
    // A request made under the lock is lost, not put off: after the release the queue is empty and
    // nothing appears.
    UI().FreeWindowShowing();
    Settle();
    EXPECT_FALSE(UI().IsSomeWindowShowing());
    EXPECT_TRUE(UI().WindowsQueue().empty());
    EXPECT_THROW(UI().Show(UIWindowType::None), std::out_of_range);
}

TEST_F(Windows, ThatAreNotPreloadedAreMadeOnceAndThenShown) {
    Finish(UI().PreloadWindows());
    EXPECT_TRUE(UI().IsLoaded && UI().GetWindow(Info) && !UI().GetWindow(Warning));
    EXPECT_EQ(UI().GetAssetToLoad(true).size(), 2u);

    // Both requests come before the window exists. Just one may be made; it shows the first model,
    // and the second request waits its turn.
    UI().Show(Warning, Confirmation("First"));
    Open(Warning, Confirmation("Second"));
    EXPECT_EQ(Scenes::Current().FindComponents<ConfirmWindow>().size(), 1u);
    EXPECT_EQ(TextOf("Text"), "First");
}

TEST_F(Windows, ClosedAllAtOnceLetListenersCloseAgainAndOpenOthers) {
    // Opening and closing Warning beforehand means it is already made when the listener shows it.
    Open(Warning);
    Tap("Close");
    Open(Info, Note("Hello"));
    UI().OnWindowClosed.Add(this, [this](UIWindow& closed) {
        // Without this check, closing Warning at the end would show it again.
        if (closed.type != Info) return;
        UI().CloseAllWindows(true);
        UI().Show(Warning);
    });

    // The listener runs inside this call and calls it again. The Warning it then shows must
    // survive the outer call, alone at the lowest order of 10.
    UI().CloseAllWindows(true);
    Settle();
    EXPECT_THAT(Dimming(), ElementsAre(10));
    Tap("Close");
    EXPECT_FALSE(UI().IsSomeWindowShowing());
    EXPECT_EQ(HUD().CurrentHudState, HUDType::AllBasic);
}

TEST_F(Windows, ThatFailToShowLeaveTheOthersWorking) {
    Finish(UI().PreloadWindows());
    Open(Info, Note("Hello"));
    // The exception reaches the caller. The tap that follows proves that no input block was left
    // behind, and the HUD state that no entry of the failed window remains.
    EXPECT_THROW(UI().Show(Broken), std::runtime_error);
    Tap("Okay");
    EXPECT_FALSE(UI().IsSomeWindowShowing());
    EXPECT_EQ(HUD().CurrentHudState, HUDType::AllBasic);
}

TEST_F(Windows, ShownWhileHidingFinishTheHideAndStayVisible) {
    UIWindow& window = Open(Info, Note("Hello"));
    int hidden = 0;
    window.OnHide.Add(this, [&] { ++hidden; });
    // Show arrives two frames into the hide. The hide still has to report its end, once, and the
    // window must finish opaque with input free again.
    window.Hide(false);
    Frames(2);
    window.Show();
    Settle();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Find("Panel").GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(Get<UIBlocker>().HasBlockers());
}

TEST_F(Windows, WaitForACinematicAndKeepTheirOwnHudState) {
    Finish(UI().PreloadWindows());
    const auto& widget = *Spawn("use: shell/cinematic", Find("SafeArea").Parent()).GetComponent<UICinematicWidget>();
    const auto cinematic = New<UICinematicManager>(HUD(), UI());
    cinematic->Execute()->Start();
    cinematic->EnterCinematic();
    // Entering twice is undone by a single exit, so entries are not counted.
    cinematic->EnterCinematic();
    UI().Show(Info, Note("Later"));
    cinematic->EnterBlackScreen("window/okay", true);
    // The black screen is opaque at once, with no frame run since the call.
    EXPECT_EQ(widget.blackScreenGroup->Alpha(), 1);
    cinematic->ExitBlackScreen();
    RunFor(1);
    // Leaving the black screen is not enough for the queued window: it waits as long as the
    // cinematic lasts, and the HUD stays empty.
    EXPECT_FALSE(UI().IsSomeWindowShowing());
    EXPECT_EQ(HUD().CurrentHudState, HUDType::None);

    cinematic->ExitCinematic();
    // Within the exit call the waiting window takes over and brings its own HUD state. AllBasic
    // comes back when it closes, not before.
    EXPECT_EQ(HUD().CurrentHudState, HUDType::Top);
    Settle();
    Tap("Okay");
    EXPECT_EQ(HUD().CurrentHudState, HUDType::AllBasic);
}

TEST_F(Windows, TheSampleOneSaysWhenItStartsAndClosesLikeAnyOther) {
    Log::AddEngineTarget();
    Open(Example);
    EXPECT_THAT(Lines(), Contains(HasSubstr("[TEMP] ExampleWindow.Init")));
    UI().Hide(Example);
    Settle();
    EXPECT_FALSE(UI().IsSomeWindowShowing());
}

}  // namespace

// Empty because BrokenWindow adds no fields to those of UIWindow.
DESCRIBE(BrokenWindow) {}

}  // namespace Fernhollow
