/*
 * Builds meshes for images, tilemaps and cut-outs and compares their outlines, areas and texture
 * coordinates with values worked out by hand. Most objects are 200 units square around the origin,
 * so edges lie at -100 and 100. Sprite b is twice as wide as it is high, which the aspect and
 * cover cases depend on.
 */
#include "Engine/Render/Graphics/CutOut.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Graphics/Tilemap.h"
#include "tests/Engine/Render/RenderTest.h"

namespace Fernhollow {
namespace {

class ImageTest : public RenderTest {
protected:
    std::span<const Vertex> Build(const std::string& fields) {
        SceneObject& object = Spawn("{size: [200, 200], components: {Image: {" + fields + "}}}");
        return object.GetComponent<Image>()->CurrentMesh().Vertices();
    }
};

TEST_F(ImageTest, EachKindCoversWhatItShould) {
    const Rect whole{{-100, -100}, {100, 100}};
    // Fields, expected box and expected area. For example, a quarter filled from the right is 50
    // wide and 200 high, so 10000; an eighth of a clockwise turn is a triangle of 100 * 100 / 2 =
    // 5000.
    const std::vector<std::tuple<std::string, Rect, float>> cases{
        {"", whole, 40000},
        {"sprite: a", whole, 40000},
        {"sprite: a, borderScale: 9", whole, 40000},
        {"sprite: b, type: Tiled, borderScale: 0.7", whole, 40000},
        {"sprite: b, preserveAspect: true", {{-100, -50}, {100, 50}}, 20000},
        {"sprite: b, fill: RightToLeft, fillAmount: 0.25", {{50, -100}, {100, 100}}, 10000},
        {"sprite: b, fill: BottomToTop, fillAmount: 0.25", {{-100, -100}, {100, -50}}, 10000},
        {"sprite: a, fill: LeftToRight, fillAmount: 0.1", {{-100, -100}, {-80, 100}}, 4000},
        {"sprite: b, fill: Clockwise, fillAmount: 0.125", {{0, 0}, {100, 100}}, 5000},
        {"sprite: b, fill: Anticlockwise, fillAmount: 0.5", {{-100, -100}, {0, 100}}, 20000},
        {"sprite: a, fill: Clockwise, fillAmount: 0.875", whole, 35000},
    };
    for (const auto& [fields, box, area] : cases) {
        SCOPED_TRACE(fields);
        ExpectBox(Build(fields), box);
        // The box alone would miss gaps and overlaps inside the outline; the area shows them.
        EXPECT_NEAR(Area(Build(fields)), area, 1);
    }
    EXPECT_TRUE(Build("sprite: a, fill: Clockwise, fillAmount: 0").empty());
}

TEST_F(ImageTest, FillsAndCoversCutTheSpriteButASlicedBarKeepsItsEnds) {
    ExpectBox(Build("sprite: b, fill: LeftToRight, fillAmount: 0.5"), {{0, 0}, {0.5f, 1}}, &Vertex::uv);
    ExpectBox(Build("sprite: b, fill: LeftToRight, fillAmount: 0.5, mirrorX: true"), {{0.5f, 0}, {1, 1}}, &Vertex::uv);
    // Covering a square with a sprite of 2 to 1 leaves the middle half of its width visible, from
    // 0.25 to 0.75.
    ExpectBox(Build("sprite: b, type: Cover"), {{0.25f, 0}, {0.75f, 1}}, &Vertex::uv);

    // The last four vertices are the top right corner. The half-filled bar ends at 0, and its
    // corner keeps its full 20 units and its whole piece of the sprite.
    const auto topRightCorner = Build("sprite: a, fill: LeftToRight, fillAmount: 0.5").last(4);
    ExpectBox(topRightCorner, {{-20, 80}, {0, 100}});
    ExpectBox(topRightCorner, {{0.8f, 0}, {1, 0.2f}}, &Vertex::uv);
}

TEST_F(ImageTest, TilesMayLieAtNegativePositions) {
    auto& map = *Spawn("components: {Tilemap: {cellSize: [0.5, 0.5]}}").GetComponent<Tilemap>();
    for (const Vec2Int& position : {Vec2Int(-1, -1), Vec2Int(2, 0), Vec2Int(9, 9)})
        map.SetTile(position, &SpriteNamed("a"));
    map.SetTile({9, 9}, nullptr);
    // With cells of 0.5, tile -1 starts at -0.5 and tile 2 ends at 3 * 0.5 = 1.5. The cleared tile
    // at 9 no longer widens the box.
    ExpectBox(map.CurrentMesh().Vertices(), {{-0.5f, -0.5f}, {1.5f, 0.5f}});
}

TEST_F(ImageTest, ACutOutCoversAllButItsHoleAndFollowsIt) {
    SceneObject& fade = Spawn(R"(
        size: [1000, 1000]
        components: {CutOut: {hole: ./Hole, cornerRadius: 0}}
        children: {Hole: {size: [400, 80], pos: [100, 100], rotation: 30}})");
    const auto covered = [&] {
        // Changes to the hole are picked up when frames run, so the area is measured after them.
        Frames();
        return Area(fade.GetComponent<CutOut>()->CurrentMesh().Vertices());
    };
    // Rotation does not change the hole's area of 32000. Half the scale leaves a quarter of it,
    // 8000, and an inactive hole cuts nothing.
    EXPECT_NEAR(covered(), 1000 * 1000 - 400 * 80, 50);
    fade.Child(0).SetScale(0.5f);
    EXPECT_NEAR(covered(), 1000 * 1000 - 200 * 40, 50);
    fade.Child(0).SetActive(false);
    EXPECT_NEAR(covered(), 1000 * 1000, 50);
}

}  // namespace
}  // namespace Fernhollow
