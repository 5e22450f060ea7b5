/*
 * Builds buttons, tabs, sliders, dropdowns and text fields from scene descriptions and works them
 * with simulated touches and keys. Each test puts one control into the scene, taps or drags at a
 * place or an object, and then checks the control's value, its look and the events it raised.
 * Several of them repeat a gesture while the first is still having its effect, because that is
 * where controls tend to lose their state.
 */
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/Dropdown.h"
#include "Engine/Widgets/Controls/Slider.h"
#include "Engine/Widgets/Controls/TextField.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Engine/Widgets/Controls/ToggleGroup.h"
#include "tests/Engine/Widgets/WidgetTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using ControlTest = WidgetTest;

TEST_F(ControlTest, AButtonSquashesAtOnceAndAlwaysComesBackToItsSize) {
    SceneObject& object = Make<Button>("{size: [99, 99], scale: 2, components: {TapArea: {}, Button: {}}}").GetObject();
    input.PointerDown(OnScreen({0, 0}));
    Frames();
    EXPECT_LT(object.Scale().x, 1.95f);
    LetGo();
    // This tap comes while the button is still springing back. Taking the scale of that moment for
    // its rest size would leave it smaller than 2.
    Tap(object);
    RunFor(1);
    EXPECT_EQ(object.Scale(), Vec2(2));

    Tap(object);
    // Switching the object off in the middle of the squash has to restore the scale at once, with
    // no further frame.
    object.SetActive(false);
    EXPECT_EQ(object.Scale(), Vec2(2));
}

TEST_F(ControlTest, AButtonThatIsNotInteractableIsGreyAndDeaf) {
    auto& button = Make<Button>(
        "{size: [99, 99], components: {Image: {sprite: ui/button_blue}, Button: {disabledSprite: ui/button_grey}}}");
    const Image& image = *button.GetObject().GetComponent<Image>();
    int clicks = 0;
    button.OnClick.Add(this, [&] { ++clicks; });

    button.SetInteractable(false);
    Tap(button.GetObject());
    EXPECT_EQ(image.GetSprite()->AssetName, "button_grey");
    button.SetInteractable(true);
    Tap(button.GetObject());
    EXPECT_EQ(image.GetSprite()->AssetName, "button_blue");
    // The tap on the grey button was not counted, nor was it made up for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, TabsKeepExactlyOneOn) {
    const auto& group = Make<ToggleGroup>("{use: ui/tabs, children: {A: {use: ui/tab}, B: {use: ui/tab}}}");
    const auto tabs = group.Toggles();
    std::vector<std::string> heard;
    for (Toggle* tab : tabs) {
        tab->OnValueChanged.Add(
            this, [&, tab](bool on) { heard.push_back(fmt::format("{} {}", tab->GetObject().Name, on)); });
    }
    Tap(tabs.at(1)->GetObject());
    // Tapping the tab that is already on neither turns it off nor raises an event, so the list
    // below has just the two entries of the first tap, the old tab's first.
    Tap(tabs[1]->GetObject());
    EXPECT_EQ(group.ActiveToggle(), tabs[1]);

    // The other tab still goes off, since the group must not have two on, but no listener hears of
    // it.
    tabs[0]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(tabs[1]->GetObject().Find("On")->ActiveSelf());
    EXPECT_THAT(heard, ElementsAre("A false", "B true"));
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider =
        Make<Slider>("{use: ui/slider, size: [432, 40], set: {.Slider.maxValue: 8, .Slider.wholeNumbers: true}}");
    Tap({-95, 0});
    // The knob travels from -200 to 200, so -95 stands for 105 / 400 * 8 = 2.1, which rounds to 2.
    // The knob then sits at the place of that whole number, -100, not under the finger.
    EXPECT_EQ(slider.GetValue(), 2);
    EXPECT_EQ(slider.GetObject().Find("Track/Knob")->Position().x, -100);
    // The drag leaves the slider on both axes: the value stops at its maximum and the height is
    // ignored.
    Pull({0, 0}, {500, 200});
    EXPECT_EQ(slider.GetValue(), 8);
}

TEST_F(ControlTest, ADropdownChoosesOrIsDismissed) {
    auto& dropdown = Make<Dropdown>("{use: ui/dropdown, set: {.Dropdown.options: [a, b, c]}}");
    Tap(dropdown.GetObject());
    Tap(Scenes::Current().FindComponents<Toggle>().at(2)->GetObject());
    EXPECT_EQ(dropdown.GetValue(), 2);

    Tap(dropdown.GetObject());
    ASSERT_TRUE(dropdown.IsOpen());
    // A tap beside the open list closes it and keeps the earlier choice.
    Tap({400, 800});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.GetValue(), 2);
}

TEST_F(ControlTest, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    auto& field = Make<TextField>("use: ui/text_field");
    std::string submitted;
    field.OnSubmit.Add(this, [&](const std::string& text) { submitted = text; });
    Tap(field.GetObject());
    // The line break is not taken into the text. Left and Backspace each pass a whole character,
    // though ё and ж take two bytes in UTF-8, so "b" replaces ё. Enter submits and gives up the
    // keyboard, so "late" goes nowhere.
    input.Type("aёж\n");
    input.PressKey(EditKey::Left);
    input.PressKey(EditKey::Backspace);
    input.Type("b");
    input.PressKey(EditKey::Enter);
    input.Type("late");
    Frames();
    EXPECT_EQ(submitted, "abж");
    EXPECT_EQ(field.Text(), "abж");

    Tap(field.GetObject());
    EXPECT_TRUE(input.WantsText());
    Tap({0, 500});
    EXPECT_FALSE(input.WantsText());
}

}  // namespace
}  // namespace Fernhollow
