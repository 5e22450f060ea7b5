/*
 * Checks widgets in both directions: model changes that show objects, set controls or load views,
 * and clicks or typed text that reach the model. A test binds the shelf with Show, then either
 * changes the model and raises its event or acts on a control and reads the model back. Views
 * named by a key load over frames, so the loading tests let frames pass before they read the
 * texts.
 */
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/TextField.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Subsystem/MVVM/Widgets/External/ViewModelCreatorWidget.h"
#include "tests/Subsystem/MVVM/Shelf.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WidgetsTest = ShelfTest;

// A model that brings its own view: it gives the key of a template and the jar to bind to it. The
// Ref keeps alive the jar that Model hands out as a plain pointer.
struct Display final : IViewModelCreatorModel {
    Display(std::string view, const std::string& name) : view(std::move(view)), jar(New<Jar>(name)) {}

    ReferencedAsset<SceneObject> ViewModelTemplateRef() const override { return view; }
    IModel* Model() const override { return jar; }

    ReferencedAsset<SceneObject> view;
    Ref<Jar> jar;
};

// At first number is 0 and the shelf is empty, so IsFull is false and only its inverse, Room,
// shows. NoFlag is bound to an int, not a flag, and stays hidden even when inverted. Bound shows
// although dusted is false, since ModelNotNull asks for a value and not for true.
TEST_F(WidgetsTest, ObjectsShowByFlagsAndComparisons) {
    Show(R"(
  Full: { components: { ViewModelShow: { memberBinding: Shelf.IsFull } } }
  Room: { components: { ViewModelShow: { memberBinding: Shelf.IsFull, inverse: true } } }
  NoFlag: { components: { ViewModelShow: { memberBinding: Shelf.number, inverse: true } } }
  Bound: { components: { ViewModelShowNew: { memberBinding: Shelf.dusted, _showBasedType: ModelNotNull } } }
  High:
    components:
      ViewModelIntValueCompareShow:
        { memberBinding: Shelf.number, SecondMemberBinding: Shelf.number, CompareType: GREATER, Number: 3, ObjectToShow: . })");
    const auto shown = [this] {
        std::vector<std::string> names;
        for (const auto& child : root->GetObject().Children()) {
            if (child->ActiveSelf()) names.push_back(child->Name);
        }
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("Room", "Bound"));
    // Setting number announces nothing by itself; the Stock call below raises the change for both.
    // Three jars make IsFull true, and 4 exceeds the Number of 3, so High appears. Compared with
    // SecondMemberBinding, which is number again, it could not be greater.
    shelf->number = 4;
    Stock({"plum", "pear", "fig"});
    EXPECT_THAT(shown(), ElementsAre("Full", "Bound", "High"));
}

TEST_F(WidgetsTest, InputReachesTheModelAndItsOtherViews) {
    Show(R"(
  Dusted: { components: { Toggle: {}, ViewModelToggle: { memberBinding: Shelf.dusted } } }
  Input:
    components:
      TextField: { textLabel: ./Text, placeholder: ./Hint, caret: ./Text/Caret }
      ViewModelTextField: { memberBinding: Shelf.number }
    children: { Hint: {}, Text: { components: { Label: {} }, children: { Caret: {} } } }
  Number: { components: { Label: {}, ViewModelText: { memberBinding: Shelf.number, template: "No. {0:02}" } } })");
    int writes = 0;
    root->ModelChanged.Add(this, [&] { ++writes; });

    shelf->dusted = true;
    shelf->InvokeChanged();
    EXPECT_TRUE(At<Toggle>("Dusted").IsOn());
    // Setting the toggle from the model must not come back as a user's write, or each refresh
    // would count as input.
    EXPECT_EQ(writes, 0);

    At<Toggle>("Dusted").SetIsOn(false);
    At<TextField>("Input").SetText("7");
    // "7x" is not a number, so the model keeps 7, which {0:02} pads to "07". The two writes are
    // the toggle and the first text.
    At<TextField>("Input").SetText("7x");
    EXPECT_FALSE(shelf->dusted);
    EXPECT_THAT(Texts("Number"), ElementsAre("No. 07"));
    EXPECT_EQ(writes, 2);
}

TEST_F(WidgetsTest, AClickWithoutAModelIsIgnored) {
    shelf->favourite = New<Jar>();
    Show(R"(
  Favourite: { components: { ViewModelContainer: { memberBinding: Shelf.favourite } }, children: { Open: {
    components: { Button: {}, ViewModelAction: { binding: Jar.Open } } } } })");
    // The local reference keeps the old jar alive after the shelf lets go of it, so its counter
    // can still be read after the click.
    const Ref<Jar> jar = std::exchange(shelf->favourite, nullptr);
    shelf->InvokeChanged();
    At<Button>("Favourite/Open").Click();
    EXPECT_EQ(jar->opened, 0);
}

TEST_F(WidgetsTest, OfOverlappingLoadsOnlyTheLatestIsShown) {
    for (const std::string name : {"vase", "clock"}) {
        AddContent("templates/" + name, "components: { Label: { text: " + name + " } }");
    }
    Show(R"(
  Ornament:
    components: { ViewModelExternalWidget: { memberBinding: Shelf.ornament }, TemplateFromRefCreatorWidget: { MountPoint: . } })");
    // The keys are set with no frame between them, so a new load is asked for before the last can
    // finish. Repeating vase and clock also shows that a key asked for twice leaves one label, not
    // two.
    const auto ask = [this](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            shelf->ornament.Key = key;
            shelf->InvokeChanged();
        }
        Frames(3);
        return Texts("Ornament");
    };
    EXPECT_THAT(ask({"vase", "clock", "vase", "clock"}), ElementsAre("clock"));
    // Clearing the key must also cancel the vase that is still loading, or it would appear after
    // the view was emptied.
    EXPECT_THAT(ask({"vase", ""}), IsEmpty());
}

TEST_F(WidgetsTest, AModelsOwnViewIsLoadedAndBoundToTheLatestModel) {
    Show("\n  Stand: { components: { ViewModelCreatorWidget: { MountPoint: . } } }");
    const auto ask = [this](std::initializer_list<std::pair<const char*, const char*>> displays) {
        for (const auto& [view, name] : displays)
            At<ViewModelCreatorWidget>("Stand").SetModel(New<Display>(view, name));
        Frames(3);
        return Texts("Stand");
    };
    EXPECT_THAT(ask({{"jar", "plum"}, {"", ""}}), IsEmpty());
    // Both displays use the same template, so the key alone cannot tell them apart: the view has
    // to end up bound to pear, the later model.
    EXPECT_THAT(ask({{"jar", "plum"}, {"jar", "pear"}}), ElementsAre("pear"));
    // The view for pear is already in place, and fig must take it over or replace it without
    // leaving a second text.
    EXPECT_THAT(ask({{"jar", "fig"}}), ElementsAre("fig"));
}

}  // namespace
}  // namespace Fernhollow
