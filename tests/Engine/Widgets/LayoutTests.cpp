/*
 * Lays out rows, grids and fitted boxes built from scene descriptions, and compares the edges and
 * sizes that result with numbers worked out by hand. Changes to a text, a size or the children
 * take effect when layout next runs, so the tests advance a frame or flush the layout before they
 * look. The last tests check when layout happens rather than where things land: within the frame
 * of a change, and not again while nothing changes.
 */
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Layout/GridLayout.h"
#include "Engine/Widgets/Layout/LineLayout.h"
#include "tests/Engine/Widgets/WidgetTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using LayoutTest = WidgetTest;

/// The left edges of the active children, from that of the group.
std::vector<float> LeftEdges(const LayoutGroup& group) {
    // The order is that of the children and not from left to right, so a reversed row gives
    // falling numbers.
    std::vector<float> edges;
    for (const auto& child : group.LaidOutChildren()) edges.push_back(child->OffsetMin().x);
    return edges;
}

TEST_F(LayoutTest, ARowSpacesAlignsAndSharesOutItsRoom) {
    // Off and Loose take no part. The other three need 3 * 50 + 2 * 10 = 170 of 200, which leaves
    // 30. Expanding gives each place 10 more, and centring puts 15 on either side. Reversed, C
    // comes first, after the padding of 5. When the row controls the widths, A keeps its minimum
    // of 10 and C its preferred 10, and B, the flexible one, gets the remaining 160, so C starts
    // at 190.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"", {0, 60, 120}},
        {"width: {expand: true}", {0, 70, 140}},
        {"childAlignment: UpperCenter", {15, 75, 135}},
        {"reverseArrangement: true, padding: [5, 0, 0, 0]", {125, 65, 5}},
        {"width: {control: true}", {0, 20, 190}},
    };
    for (const auto& [options, edges] : cases) {
        const auto& row = Make<RowLayout>(fmt::format(R"(
size: [200, 50]
components: {{RowLayout: {{spacing: 10, {}}}}}
children:
  A: {{size: [50, 50], components: {{LayoutElement: {{min: [10, 0]}}}}}}
  Off: {{size: [50, 50], active: false}}
  B: {{size: [50, 50], components: {{LayoutElement: {{flexible: [1, 0]}}}}}}
  Loose: {{size: [50, 50], components: {{LayoutElement: {{ignoreLayout: true}}}}}}
  C: {{size: [50, 50], components: {{LayoutElement: {{preferred: [10, 0]}}}}}}
)",
                                                      options));
        EXPECT_EQ(LeftEdges(row), edges) << options;
    }
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAndFollowsItsWidth) {
    auto& grid = Make<GridLayout>(R"(
size: [250, 0]
components: {GridLayout: {startCorner: UpperRight}, ContentFitter: {height: PreferredSize}}
children: {A: {}, B: {}, C: {}, D: {}, E: {}}
)");
    // Two cells of 100 fit into 250. Filling starts at the right one, and five cells make three
    // rows, hence the height of 300.
    EXPECT_THAT(LeftEdges(grid), ElementsAre(100, 0, 100, 0, 100));
    EXPECT_EQ(grid.GetObject().Size().y, 300);

    grid.GetObject().SetSize({300, 0});
    // Applies the new width without waiting for a frame: three columns now, so two rows.
    Layout::Flush();
    EXPECT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(grid.GetObject().Size().y, 200);
}

TEST_F(LayoutTest, ACentredGridCentresItsShortLastLineOnlyWhenAskedTo) {
    // The last line has two cells in room for three. Aligned by itself it has 50 free on each
    // side; otherwise it keeps to the columns above. From the right corner the same places are
    // filled in mirrored order.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"", {0, 100, 200, 0, 100}},
        {"alignsLastLine: true", {0, 100, 200, 50, 150}},
        {"alignsLastLine: true, startCorner: UpperRight", {200, 100, 0, 150, 50}},
    };
    for (const auto& [options, edges] : cases) {
        const auto& grid = Make<GridLayout>(fmt::format(R"(
size: [300, 200]
components: {{GridLayout: {{childAlignment: MiddleCenter, {}}}}}
children: {{A: {{}}, B: {{}}, C: {{}}, D: {{}}, E: {{}}}}
)",
                                                        options));
        EXPECT_EQ(LeftEdges(grid), edges) << options;
    }
}

TEST_F(LayoutTest, ANewTextResizesEverythingAroundItInTheSameFrame) {
    SceneObject& toast = Spawn("{use: ui/toast, set: {Label.Label.text: Hi}}");
    Frames();
    const Vec2 small = toast.Size();
    Label& label = *toast.GetComponentInChildren<Label>();
    label.SetText("The board is full, so merge or sell something before you tap this basket again");
    // One frame has to be enough for the label's new size to reach the toast around it. The text
    // wraps at the toast's full width and makes it taller, rather than being shrunk to fit.
    Frames();
    EXPECT_EQ(toast.Size().x, 940);
    EXPECT_GT(toast.Size().y, small.y);
    EXPECT_EQ(label.ShownFontSize(), label.FontSize());
}

TEST_F(LayoutTest, NothingIsLaidOutAgainUntilItChanges) {
    // Counts the calls and moves nothing, so each layout pass shows up as one move per child and
    // axis.
    struct CountingRow final : RowLayout {
        void MoveChild(SceneObject&, Axis, float) override { ++moves; }
        int moves = 0;
    };
    SceneObject& object = Spawn("{components: {ContentFitter: {width: PreferredSize}}, children: {A: {size: [9, 9]}}}");
    const auto& row = object.AddComponent<CountingRow>();
    Frames(5);
    // One child on two axes, in a single pass over five frames.
    EXPECT_EQ(row.moves, 2);
    SceneObject::Create("B", &object);
    SceneObject::Create("C", &object);
    Frames(5);
    // Two children were added, but one pass serves both: three children on two axes make 6 moves.
    EXPECT_EQ(row.moves, 2 + 6);
}

TEST_F(LayoutTest, ACoverFollowsItsParent) {
    SceneObject& parent =
        Spawn("{size: [100, 100], children: {A: {components: {AspectFitter: {mode: CoverParent, ratio: 2}}}}}");
    Frames();
    // The child keeps its ratio of 2 and is just large enough to cover the parent. A square parent
    // sets its height, and the wide one below sets its width.
    EXPECT_EQ(parent.Child(0).Size(), Vec2(200, 100));
    parent.SetSize({400, 100});
    Frames();
    EXPECT_EQ(parent.Child(0).Size(), Vec2(400, 200));
}

}  // namespace
}  // namespace Fernhollow
