/*
 * Checks when a frame is painted again and what then reaches the graphics device. PaintFrame sets
 * the screen size, runs a frame, and paints if the painter calls its last picture stale. The
 * recording device keeps two logs: file loads and row updates share one, and newly made textures
 * go to the other. By comparing whole logs, the tests also catch uploads and loads that should not
 * have happened.
 */
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Painter.h"
#include "Engine/System/Device.h"
#include "tests/Engine/Render/RenderTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;

/// Writes down what it is asked to load and update.
struct RecordingDevice final : IGraphicsDevice {
    // Writes into the log of the device that made it, so uploads and loads stand in one sequence;
    // the device has to outlive its textures.
    struct Copy final : IDeviceTexture {
        explicit Copy(std::vector<std::string>& log) : log(log) {}
        void Update(const Bitmap&, int first, int count) override {
            log.push_back(fmt::format("rows {}+{}", first, count));
        }
        std::vector<std::string>& log;
    };

    Bitmap LoadBitmap(const std::filesystem::path& file) override {
        // Logged before the throw, so a failed load can be seen and counted as well.
        log.push_back(file.filename());
        if (log.back() == "lost.qoi") throw std::runtime_error("Cannot read lost.qoi");
        return Bitmap({1, 1});
    }
    std::unique_ptr<IDeviceTexture> CreateTexture(Vec2Int size, const Bitmap& top) override {
        // Notes the full size and the height of the bitmap given at the start, which may be
        // smaller: a 100 x 100 page can be made from 5 rows.
        made.push_back(fmt::format("{}x{} from {} rows", size.x, size.y, top.size.y));
        return std::make_unique<Copy>(log);
    }
    void Clear(Vec2Int, Color32) override {}
    void DrawQuads(IDeviceTexture*, BlendMode, std::span<const Vertex>) override {}
    Bitmap ReadPixels() override { return {}; }

    std::vector<std::string> log;
    std::vector<std::string> made;
};

class PainterTest : public RenderTest {
protected:
    /// False when the last picture was still good.
    bool PaintFrame(Vec2Int size = {1080, 1920}) {
        Device::Current().screenSize = size;
        // Runs with the new size already in place, so staleness is judged on a scene that has had
        // its frame at that size.
        Frames();
        if (!_painter.IsStale(size)) return false;
        _painter.Paint(size);
        return true;
    }

    // Puts a file-backed texture in place of the sprite's blank page. For "page" the settings name
    // page.qoi and page.half.qoi; the doubled braces come out of the formatting as single ones.
    void UsePage(const std::string& sprite, const std::string& file) {
        AddContent("settings/" + file, fmt::format("{{__type: Texture, file: {0}.qoi, halfFile: {0}.half.qoi}}", file));
        SpriteNamed(sprite).texture = AssetLibrary::Current().Load<Texture>(file);
    }

    RecordingDevice _device;
    // Declared after the device it refers to, so it is built later and destroyed earlier.
    Painter _painter{_device};
};

TEST_F(PainterTest, OnlyAFrameWithAChangeIsDrawn) {
    auto& image = *Spawn("components: {Canvas: {}, Image: {sprite: a}, ParticleSystem: {}, Trail: {}, CutOut: {}}")
                       .GetComponent<Image>();
    EXPECT_TRUE(PaintFrame({613, 1207}));
    EXPECT_FALSE(PaintFrame({613, 1207}));
    // The scene is the same, but the size went from 613 x 1207 to 1080 x 1920, which is enough to
    // make the picture stale.
    EXPECT_TRUE(PaintFrame());

    // Setting the sprite it already has must not count as a change.
    image.SetSprite(&SpriteNamed("a"));
    EXPECT_FALSE(PaintFrame());
    image.SetAlpha(0.5f);
    EXPECT_TRUE(PaintFrame());

    image.GetSprite()->texture->Write({0, 10}, Bitmap({4, 4}));
    // The writes touch rows 10 to 13 and 2 to 5. They go out as one update that spans both, rows 2
    // to 13, which is 12 rows from row 2.
    image.GetSprite()->texture->Write({0, 2}, Bitmap({4, 4}));
    EXPECT_TRUE(PaintFrame());
    EXPECT_THAT(_device.log, ElementsAre("rows 2+12"));
}

TEST_F(PainterTest, APageThatCodeFillsSendsOnlyTheRowsWrittenSoFar) {
    Spawn("components: {Canvas: {}, Image: {sprite: a}}");
    Texture& page = *SpriteNamed("a").texture;
    // Fills rows 3 and 4 before the texture exists, so it is created from the top 5 rows, 0 to 4,
    // and needs no separate update.
    page.Write({0, 3}, Bitmap({2, 2}));
    EXPECT_TRUE(PaintFrame());
    page.Write({1, 20}, Bitmap({2, 4}));
    EXPECT_TRUE(PaintFrame());
    // Rows 99 and 100 are asked for, but the last row of a page 100 high is 99.
    EXPECT_THROW(page.Write({0, 99}, Bitmap({1, 2})), std::out_of_range);

    EXPECT_THAT(_device.made, ElementsAre("100x100 from 5 rows"));
    EXPECT_THAT(_device.log, ElementsAre("rows 20+4"));
}

TEST_F(PainterTest, APageIsLoadedWhenFirstSeenAtTheSizeThatSuitsTheScreen) {
    UsePage("a", "page");
    UsePage("b", "lost");
    Spawn("components: {SpriteRenderer: {sprite: a}}");
    SceneObject& faraway = Spawn("{pos: [5000, 0], components: {SpriteRenderer: {sprite: b}}}");
    PaintFrame({540, 960});
    PaintFrame();
    // The small screen takes the half file and the larger one the full file. The second sprite is
    // at x = 5000, out of view, so its page is not in the log.
    EXPECT_THAT(_device.log, ElementsAre("page.half.qoi", "page.qoi"));

    // Brings the far sprite into view at full size, where the file that throws is chosen. It moves
    // between the two frames so that they differ, yet the failed load is reported once.
    for (const float x : {0, 1}) {
        faraway.SetPosition({x, 0});
        PaintFrame();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("lost.qoi")));
}

}  // namespace
}  // namespace Fernhollow
