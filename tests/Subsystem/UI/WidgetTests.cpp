/*
 * Exercises the smaller interface parts one at a time: input blocker, show and hide helper, safe
 * area, bubbles, emoji tags, zooming scroll area, toggle selector and settings switch. `Show`
 * spawns a widget below Screens and runs two frames before handing it over. Tests then drive it by
 * direct calls, by taps or by raw pointer events, and read the resulting transforms or the values
 * it reported.
 */
#include "Engine/Input/Input.h"
#include "Engine/Render/Sprite.h"
#include "Engine/System/Device.h"
#include "Engine/Text/Label.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/Bubbles/EmojiTools.h"
#include "Subsystem/UI/Bubbles/UIAnchor3D.h"
#include "Subsystem/UI/Bubbles/UIBubbleGroup.h"
#include "Subsystem/UI/Bubbles/UIBubblesManager.h"
#include "Subsystem/UI/ShowHideHelper.h"
#include "Subsystem/UI/Widgets/ScrollRectWithZoom.h"
#include "Subsystem/UI/Widgets/SettingsToggle.h"
#include "tests/Subsystem/UI/Support/UITest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;

struct Widgets : UITest {
    Widgets() { Boot(); }

    void Prepare() override {
        // The base mounts the game's content, and the additions for the bubbles go on top of it.
        // The settings give a template to the Dialogue type alone, which the bubble test relies on
        // for its failing case.
        UITest::Prepare();
        AddContent("templates/bubble", "{ size: [200, 100], components: { UIBubble: {} } }");
        AddContent("templates/bubbles", "components: { CanvasGroup: {}, UIBubbleGroup: { canvasGroup: . } }");
        AddSettings("UISettings", "{ bubbleGroupTemplate: bubbles, bubbles: { Dialogue: bubble } }");
    }

    SceneObject& Show(const std::string& yaml) {
        SceneObject& object = Spawn(yaml, &Find("Screens"));
        Frames(2);
        return object;
    }
};

TEST_F(Widgets, TheBlockerCountsEveryHold) {
    Frames();
    auto& blocker = Get<UIBlocker>();
    std::vector<bool> changes;
    blocker.OnActiveChange.Add(this, [&](bool active) { changes.push_back(active); });
    // Two holds by one owner count as two, and each reports true. The first removal leaves one
    // hold and reports nothing, nor does removing an owner that never held it; the last removal
    // reports false.
    blocker.AddBlocker(*this);
    blocker.AddBlocker(*this);
    blocker.RemoveBlocker(*this);
    blocker.RemoveBlocker(UI());
    EXPECT_TRUE(blocker.HasBlockers());
    blocker.RemoveBlocker(*this);
    EXPECT_THAT(changes, ElementsAre(true, true, false));
}

TEST_F(Widgets, AChangeOfMindFinishesTheRunningAnimationFirst) {
    SceneObject& window = Show("use: ui/window");
    SceneObject& panel = Find("Panel");
    const auto animators = window.GetComponents<TweenAnimator>();
    const auto helper = New<ShowHideHelper>(panel, animators[0], animators[1], false, true);
    EXPECT_FALSE(panel.ActiveSelf());

    // Hide comes in the same frame as Show, and the second Show while the hide is still running.
    // The panel must end active and at full scale, with nothing left over from the animations that
    // were cut short.
    helper->Show();
    helper->Hide();
    EXPECT_EQ(helper->Status(), ShowHideStatus::HideInProgress);
    helper->Show();
    Settle();
    EXPECT_EQ(helper->Status(), ShowHideStatus::Showed);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(panel.Scale(), Vec2(1));
}

TEST_F(Widgets, TheSafeAreaFollowsTheDevice) {
    struct Notched final : Device {
        // The rectangle is given by its corners, so on a screen 2400 high the anchors are 96 /
        // 2400 = 0.04 and 2340 / 2400 = 0.975.
        Rect SafeArea() const override { return {{0, 96}, {1080, 2340}}; }
    };
    const auto phone = New<Notched>();
    phone->screenSize = {1080, 2400};
    Device::Use(*phone);
    Frames(2);
    EXPECT_FLOAT_EQ(Find("SafeArea").AnchorMin().y, 0.04f);
    EXPECT_FLOAT_EQ(Find("SafeArea").AnchorMax().y, 0.975f);
}

TEST_F(Widgets, ADialogueBubbleFollowsItsAnchorButStaysOnTheScreen) {
    auto& bubbles = Get<UIBubblesManager>();
    auto& anchor = *Show("{ pos: [2000, -2000], components: { UIAnchor3D: {} } }").GetComponent<UIAnchor3D>();
    const auto group = UIBubbleGroupType::LocationDialogues;
    // Examin has no template, so the call throws, and it must not leave an empty group behind.
    EXPECT_THROW(bubbles.CreateBubble(UIBubbleType::Examin, anchor, group), std::out_of_range);
    EXPECT_FALSE(bubbles.GetGroup(group, false));

    const Weak<UIBubble> bubble = bubbles.CreateBubble(UIBubbleType::Dialogue, anchor, group);
    // The anchor lies far outside, so the bubble stops at the edge: 440 plus half its width of 200
    // is 540, half of a canvas 1080 units wide.
    EXPECT_EQ(bubble->GetObject().AnchoredPosition(), Vec2(440, -935));
    anchor.GetObject().SetPosition({-2000, 2000});
    // The new place is read straight after this call, with no frame in between.
    anchor.InvokeRefresh();
    EXPECT_EQ(bubble->GetObject().AnchoredPosition(), Vec2(-440, 860));

    bubbles.HideGroup(group, true);
    // Hiding the group and destroying the bubble are each checked one frame after the call.
    Frames();
    EXPECT_FALSE(bubble->GetObject().ActiveInHierarchy());
    bubbles.DestroyBubble(*bubble);
    Frames();
    // The weak reference empties once the bubble is gone, and the manager must have dropped it
    // from its list too.
    EXPECT_TRUE(!bubble && bubbles.Bubbles().empty());
}

TEST_F(Widgets, AnEmojiTagShowsAsOnePicture) {
    auto& label = *Show("components: { Label: {} }").GetComponent<Label>();
    label.SetText(EmojiTools::GetSpriteTag(AssetLibrary::Current().Load<Sprite>("icons/coin")));
    // The whole tag counts as a single character. A sprite that has no tag, like the knob, gives
    // an empty string.
    EXPECT_EQ(label.CharacterCount(), 1);
    EXPECT_EQ(EmojiTools::GetSpriteTag(AssetLibrary::Current().Load<Sprite>("ui/knob")), "");
}

TEST_F(Widgets, ASecondFingerJoiningADragPinchesFromWhereItLands) {
    Show(R"(
        anchor: stretch
        components: { TapArea: {}, ScrollRectWithZoom: { content: ./Map } }
        children: { Map: { size: [6000, 6000] } })");
    // Moves the first finger alone and returns the scale after one frame; the second finger stays
    // at 1000.
    const auto move = [this](float x) {
        Input::Current().PointerMove({x, 900}, 0);
        Frames();
        return Find("Map").Scale().x;
    };
    Input::Current().PointerDown({100, 900}, 0);
    move(180);
    Input::Current().PointerDown({1000, 900}, 1);
    // The gap at this move, 1000 - 200 = 800, becomes the measure, so the scale stays at 1. At 600
    // the gap is 400 and the scale 400 / 800 = 0.5. At 900 it would be 100 / 800 = 0.125, but the
    // lower limit holds it at 0.4.
    EXPECT_EQ(move(200), 1);
    EXPECT_FLOAT_EQ(move(600), 0.5f);
    EXPECT_FLOAT_EQ(move(900), 0.4f);
}

TEST_F(Widgets, TheZoomKeepsToItsLimitsHoweverWideTheScreen) {
    Show(R"(
        anchor: stretch
        components: { ScrollRectWithZoom: { content: ./Map, minScale: 0.5, maxScale: 1.1 } }
        children: { Map: { size: [1200, 4000] } })");
    auto& zoom = *Find("Screens").GetComponentInChildren<ScrollRectWithZoom>();
    // The first value lies within 0.5 to 1.1 and is kept; the other two are pulled to the nearer
    // limit.
    for (const auto& [asked, given] : {std::pair{0.6f, 0.6f}, {0.2f, 0.5f}, {2.f, 1.1f}}) {
        zoom.SetScale(asked);
        EXPECT_FLOAT_EQ(Find("Map").Scale().x, given) << asked;
    }

    // The content may be narrower than a 3:4 screen's 1440 units: covering it is for the screen that sets the limits.
    zoom.SetScale(0.6f);
    // At 0.6 the Map is 1200 * 0.6 = 720 units wide, half of that screen's width, and the scale
    // must still not be raised.
    Device::Current().screenSize = {768, 1024};
    Frames(2);
    EXPECT_FLOAT_EQ(Find("Map").Scale().x, 0.6f);
}

TEST_F(Widgets, TheSelectorMovesToTheToggleThatIsOn) {
    Show(R"(
        components: { ToggleSelector: { Selector: ./Marker, Default: ./B, TransitionTime: 0.2 } }
        children:
          A: { use: ui/tab, pos: [-300, 0] }
          B: { use: ui/tab, pos: [300, 0] }
          Marker: {})");
    // The Default toggle places the marker without a tap. After the tap, the half second in
    // `Settle` outlasts the transition of 0.2.
    EXPECT_EQ(Find("Marker").Position().x, 300);
    Tap("A");
    EXPECT_EQ(Find("Marker").Position().x, -300);
}

TEST_F(Widgets, ASettingsSwitchReportsTapsAndWrites) {
    auto& toggle = *Show("use: ui/settings_switch").GetComponent<SettingsToggle>();
    std::vector<bool> changes;
    toggle.OnValueChanged.Add(this, [&](bool on) { changes.push_back(on); });
    // The switch starts on, so the tap reports false. Writing the value from code reports as well,
    // which gives the true.
    Tap("Knob");
    toggle.SetIsOn(true);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

}  // namespace

}  // namespace Fernhollow
