/*
 * Checks the views that make or pick child views from a model: lists of cells, views chosen by the
 * model's class, a selector by index, and cells bound to two models. Each test shows a view,
 * changes the shelf and raises its change event, by Stock or InvokeChanged, because the views
 * update on that event. Cells and earlier views outlive a change, so several expectations depend
 * on the steps before them.
 */
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/MVVM/Collections/ViewModelSelector.h"
#include "tests/Subsystem/MVVM/Shelf.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using CollectionsTest = ShelfTest;

TEST_F(CollectionsTest, CellsAreReusedAndTheirButtonsStillWork) {
    Show("\n  List: { components: { ViewModelCollection: { memberBinding: Shelf.jars, itemTemplate: jar } } }");
    Stock({"plum", "pear", "fig"});
    // These references let the later comparison prove that the same three objects return in the
    // same order after the list has shrunk to one.
    const std::vector<Ref<SceneObject>> cells = At("List").Children();

    Stock({"quince"});
    EXPECT_THAT(Texts("List"), ElementsAre("quince"));
    // Spare cells leave the list instead of staying as hidden children, so the count is 1 and not
    // 3.
    EXPECT_EQ(At("List").ChildCount(), 1);

    Stock({"sloe", "rowan", "elder"});
    EXPECT_THAT(Texts("List"), ElementsAre("sloe", "rowan", "elder"));
    EXPECT_EQ(At("List").Children(), cells);
    for (const auto& cell : cells) cell->GetComponent<Button>()->Click();
    // A reused cell that lost its click listener would give 0 here, and one that was subscribed
    // twice would give 2.
    for (const auto& jar : shelf->jars) EXPECT_EQ(jar->opened, 1);
}

TEST_F(CollectionsTest, AValueThatIsNoListIsAnError) {
    EXPECT_THAT(
        [&] {
            Show(
                "\n  List: { components: { ViewModelCollection: { memberBinding: Shelf.number, itemTemplate: jar } } "
                "}");
        },
        ThrowsMessage<std::exception>(HasSubstr("not a list of models")));
}

// The Jar entry comes first and a HoneyJar is a Jar, yet clover gets the honey template: the exact
// class decides, not the order or the base class.
TEST_F(CollectionsTest, MixedListsAndContainersChooseByExactClass) {
    AddContent("templates/honey", "{ use: jar, components: { ViewModelText: { template: 'golden {0}' } } }");
    shelf->jars = {New<HoneyJar>("clover"), New<Jar>("plum")};
    shelf->favourite = shelf->jars[0];
    Show(R"(
  List:
    components: { ViewModelMultiCollection: { memberBinding: Shelf.jars, itemTemplates: [[Jar, jar], [HoneyJar, honey]] } }
  One:
    components: { ViewModelMultiContainer: { memberBinding: Shelf.favourite, _views: [[Jar, ./Jam], [HoneyJar, ./Honey]] } }
    children: { Jam: { use: jar, active: false }, Honey: { use: honey, active: false } })");
    EXPECT_THAT(Texts("List"), ElementsAre("golden clover", "plum"));
    EXPECT_THAT(Texts("One"), ElementsAre("golden clover"));

    shelf->favourite = shelf->jars[1];
    // Stock replaces the list and raises the change for the new favourite too. Plum is gone from
    // the list but lives on through the favourite reference.
    Stock({"fig"});
    EXPECT_THAT(Texts("List"), ElementsAre("fig"));
    EXPECT_THAT(Texts("One"), ElementsAre("plum", "golden clover")) << "the earlier view stays";

    // Crock has no entry of its own, and the entry for its base class Jar does not stand in for
    // it, so the update throws.
    struct Crock final : Jar {};
    shelf->jars = {New<Crock>()};
    EXPECT_THAT([&] { shelf->InvokeChanged(); }, ThrowsMessage<std::exception>(HasSubstr("Undefined model type")));
}

TEST_F(CollectionsTest, ASelectorPicksByIndex) {
    Show(R"(
  Pick:
    components: { ViewModelSelector: { memberBinding: Shelf.number, collectionBinding: Shelf.jars, selectedBaheviour: Clamp } }
    children: { Jar: { use: jar } })");
    Stock({"plum", "pear", "fig"});
    using enum SelectorOverflowBehaviour;
    // The rows share one view and must keep their order. Clamp cuts 7 to the last index, 2, which
    // is fig, but shows nothing for -1. {None, 0} expects the fig left by the row before, not the
    // plum at index 0.
    const std::tuple<SelectorOverflowBehaviour, int, std::vector<std::string>> cases[] = {
        {Clamp, 1, {"pear"}}, {Clamp, -1, {}}, {Clamp, 7, {"fig"}}, {None, 0, {"fig"}}, {Skip, 0, {}}};
    for (const auto& [mode, index, shown] : cases) {
        At<ViewModelSelector>("Pick").selectedBaheviour = mode;
        shelf->number = index;
        shelf->InvokeChanged();
        EXPECT_EQ(Texts("Pick"), shown) << index;
    }
}

TEST_F(CollectionsTest, ADoubleCellSeesTheListsModelAndItsItem) {
    // The outer container hands the list's own model to ./Shelf and the item to ./Jar, so each
    // cell shows the shelf's number followed by a jar's name.
    AddContent("templates/place", R"(
components: { ViewModelValueDoubleContainer: { memberBinding: Shelf, ModelContainer: ./Shelf, ValueContainer: ./Jar } }
children:
  Shelf: { components: { ViewModelContainer: { memberBinding: Shelf }, Label: {}, ViewModelText: { memberBinding: Shelf.number } } }
  Jar: { use: jar })");
    shelf->number = 4;
    Show(
        "\n  List: { components: { ViewModelValueDoubleCollection: { memberBinding: Shelf.jars, itemTemplate: place } "
        "} }");
    Stock({"plum", "pear", "fig"});
    // Going from three items to two makes existing cells take new jars and leaves the third out of
    // the texts.
    Stock({"sloe", "rowan"});
    EXPECT_THAT(Texts("List"), ElementsAre("4", "sloe", "4", "rowan"));
}

}  // namespace
}  // namespace Fernhollow
