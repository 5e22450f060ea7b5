/*
 * Checks how a scene turns into batches of quads, and how a point on the screen finds its graphics
 * again. Tests build canvases from text or loose images through AddImage, then ask NamesAt for the
 * hits under a world point or Batches for the geometry. Object names, a colour channel and a build
 * counter serve as marks that show what was hit, drawn or rebuilt.
 */
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/System/Device.h"
#include "Engine/System/Maths/Random.h"
#include "tests/Engine/Render/RenderTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;

class RendererTest : public RenderTest {
protected:
    // Takes a world point and converts it, as the renderer looks up screen points; the order of
    // hits is kept because it is what the tests compare.
    static std::vector<std::string> NamesAt(Vec2 world) {
        std::vector<std::string> names;
        for (Graphic* graphic : Renderer::Current().GraphicsAt(Camera::Main().WorldToScreen(world))) {
            names.push_back(graphic->GetObject().Name);
        }
        return names;
    }

    static Image& AddImage(const std::string& sprite, Vec2 position, float size) {
        SceneObject& object = SceneObject::Create(sprite);
        object.SetPosition(position);
        object.SetSize(Vec2(size));
        auto& image = object.AddComponent<Image>();
        image.SetSprite(&SpriteNamed(sprite));
        // Makes one quad of the image although "a" has a border. The batching test below relies on
        // four vertices an image.
        image.SetType(ImageType::Simple);
        return image;
    }
};

TEST_F(RendererTest, ARootCanvasFillsTheViewAndGrowsOnATallScreen) {
    Spawn("{pos: [3, 0], components: {Camera: {orthographicSize: 9.6}}}");
    SceneObject& root =
        Spawn("{components: {Canvas: {}}, children: {Nested: {size: [5, 5], components: {Canvas: {}}}}}");
    Device::Current().screenSize = {540, 1170};
    Frames();

    // The width stays at 1080 and the height follows the screen: 1080 * 1170 / 540 = 2340.
    EXPECT_LT(glm::distance(root.Size(), Vec2(1080, 2340)), 0.01f);
    EXPECT_LT(glm::distance(Camera::Main().WorldToScreen(root.WorldRect().max), Vec2(540, 1170)), 0.01f);
    // The camera keeps its width as well. A half height of 9.6 at 9:16 gives a half width of 5.4,
    // and on this taller screen the half height becomes 5.4 * 1170 / 540 = 11.7. The camera stands
    // at x = 3.
    EXPECT_LT(glm::distance(Camera::Main().ScreenToWorld({0, 0}), Vec2(3 - 5.4f, -11.7f)), 0.001f);
    // A nested canvas keeps the size it was given; the root alone is fitted to the view.
    EXPECT_EQ(root.Child(0).Size(), Vec2(5));

    // At 1 the height is matched instead of the width, so it returns to 1920 however tall the
    // screen is.
    root.GetComponent<Canvas>()->SetMatchWidthOrHeight(1);
    EXPECT_NEAR(root.Size().y, 1920, 0.01f);
}

TEST_F(RendererTest, ASwitchedOffCanvasIsNoRootOfTheWorldBelowIt) {
    Spawn("{components: {Camera: {orthographicSize: 9.6}}}");
    Image& image = AddImage("a", {0, 0}, 1);
    auto& lift = image.GetObject().AddComponent<Canvas>("Windows", 1);
    Device::Current().screenSize = {540, 1170};
    Frames();
    EXPECT_EQ(Canvas::RootOf(image.GetObject()), &lift);
    EXPECT_FLOAT_EQ(image.PixelsPerUnit(), lift.ScaleFactor());

    // With its canvas off, the image belongs to the world again and takes its scale from the
    // camera instead of the canvas.
    lift.SetEnabled(false);
    EXPECT_EQ(Canvas::RootOf(image.GetObject()), nullptr);
    EXPECT_FLOAT_EQ(image.PixelsPerUnit(), Camera::Main().PixelsPerUnit());
}

TEST_F(RendererTest, HitsComeTopmostFirstAndObeyMasksGroupsAndCanvases) {
    SceneObject& root = Spawn(R"(
        components: {Canvas: {}}
        children:
          Window:
            size: [100, 100]
            components: {TapArea: {}, Canvas: {overrideSorting: true, sortingLayer: Windows}}
          Back: {anchor: stretch, components: {Image: {}}}
          List:
            size: [100, 100]
            components: {RectMask: {}, CanvasGroup: {alpha: 0}}
            children: {Row: {size: [400, 40], components: {Image: {}}}}
          Decoration: {size: [100, 100], components: {Image: {raycastTarget: false}}}
          Shrunk: {size: [100, 100], scale: [0, 0], components: {Image: {}}})");
    // Window is the first child but sorts into a higher layer, so it leads. Row is hit although
    // its group has alpha 0, since fading does not stop taps. Decoration opts out, and Shrunk has
    // no area at scale 0.
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Window", "Row", "Back"));
    // Row reaches from -200 to 200, but the mask of its parent ends at 50, so it cannot be hit at
    // 90.
    EXPECT_THAT(NamesAt({90, 0}), ElementsAre("Back"));

    // A canvas of its own lifts Row above Window and also out of the parent's mask, so it now
    // answers at 90 too.
    root.Find("List/Row")->AddComponent<Canvas>("Windows", 1);
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Row", "Window", "Back"));
    EXPECT_THAT(NamesAt({90, 0}), ElementsAre("Row", "Back"));

    // The group still rules Row in spite of its own canvas. Switching off the root canvas silences
    // Back, but not Window, which sits on a nested canvas.
    root.Find("List")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    root.GetComponent<Canvas>()->SetRaycasts(false);
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Window"));

    root.Find("Window")->DestroyNow();
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre());
}

TEST_F(RendererTest, MasksCutTheGeometryAndGroupsFadeIt) {
    Spawn(R"(
        size: [100, 100]
        components: {RectMask: {}, CanvasGroup: {alpha: 0.5}}
        children:
          Half: {size: [100, 100], pos: [50, 0], components: {Image: {sprite: b}, CanvasGroup: {alpha: 0.5}}}
          Outside: {size: [100, 100], pos: [0, 300], components: {Image: {sprite: a}}})");
    const auto batches = Batches();
    ASSERT_EQ(batches.size(), 1);
    // The mask spans -50 to 50 and Half spans 0 to 100, so 0 to 50 is left, which is 540 to 590
    // around the screen centre. Outside is cut away whole and adds no batch for its page.
    ExpectBox(batches[0].vertices, {{540, 910}, {590, 1010}});
    // The texture is cut along with the shape: half the width remains, so u ends at 0.5.
    ExpectBox(batches[0].vertices, {{0, 0}, {0.5f, 1}}, &Vertex::uv);
    // Nested groups multiply: 0.5 * 0.5 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(batches[0].vertices[0].color.a, 64);
}

TEST_F(RendererTest, ABoardOfLayeredCellsTakesOneBatchALayer) {
    for (int cell = 0; cell < 63; ++cell) {
        // A stack of three images for 7 x 9 cells. Step and size are equal, so neighbours meet at
        // their edges; if touching counted as overlap, the 189 images would not fit into three
        // batches.
        for (const char* sprite : {"a", "b", "a"}) AddImage(sprite, Vec2(cell % 7 - 3, cell / 7 - 4) * 141.3f, 141.3f);
    }
    EXPECT_EQ(Batches().size(), 3);
}

TEST_F(RendererTest, BatchingNeverSwapsGraphicsThatOverlap) {
    // The fixed seed gives the same crowd of images on each run.
    Random random(7);
    std::vector<Rect> rects;
    for (int i = 0; i < 250; ++i) {
        Image& image = AddImage(random.Value() < 0.5f ? "a" : "b", glm::round(random.InsideUnitCircle() * 450.0f), 80);
        // Hides the index in the red channel, where i / 255 becomes the byte i. That limits the
        // test to 256 images.
        image.SetColor({i / 255.0f, 0, 0});
        rects.push_back(image.GetObject().WorldRect());
    }

    std::vector<int> drawn;
    for (const Batch& batch : Batches()) {
        // One vertex of each quad is enough to read the index back, which gives the order of
        // drawing.
        for (size_t i = 0; i < batch.vertices.size(); i += 4) drawn.push_back(batch.vertices[i].color.r);
    }
    ASSERT_EQ(drawn.size(), rects.size());
    for (size_t later = 0; later < drawn.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            // Two images may be drawn in the reverse of their creation order as long as their
            // rectangles do not overlap.
            ASSERT_FALSE(drawn[earlier] > drawn[later] && rects[drawn[earlier]].Overlaps(rects[drawn[later]]));
        }
    }
    // Without regrouping, 250 images picked at random from two pages would fall into about 125
    // runs.
    EXPECT_LT(Batches().size(), 25);
}

TEST_F(RendererTest, AMeshIsBuiltAgainOnlyWhenItsShapeChanges) {
    struct Counter : Graphic {
        // Adds no vertices; it just counts how often the renderer asks for the mesh.
        void BuildMesh(Mesh&) override { ++builds; }
        int builds = 0;
    };
    SceneObject& object = SceneObject::Create("Counter");
    auto& counter = object.AddComponent<Counter>();
    Batches();
    // Moving and fading can be applied to the finished mesh, so neither calls for a new one; a new
    // size does.
    object.SetPosition({5, 5});
    counter.SetAlpha(0.5f);
    Batches();
    EXPECT_EQ(counter.builds, 1);
    object.SetSize({5, 5});
    Batches();
    EXPECT_EQ(counter.builds, 2);
}

}  // namespace
}  // namespace Fernhollow
