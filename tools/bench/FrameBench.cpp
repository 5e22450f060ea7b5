// What a frame costs before the graphics driver: updates, tweens, layout and batching.

#include <benchmark/benchmark.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Platform/Text/SdlGlyphRasterizer.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/RectMask.h"
#include "Engine/Render/Renderer.h"
#include "Engine/System/Application.h"
#include "Engine/System/Runtime.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "tools/bench/Allocations.h"

namespace Fernhollow {
namespace {

constexpr int Columns = 10;
constexpr int Rows = 15;
constexpr float CellSize = 104;
constexpr int Labels = 40;
constexpr int WarmUpFrames = 240;

SceneObject& AddBox(SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& box = SceneObject::Create("Box", &parent);
    box.SetAnchoredPosition(position);
    box.SetSize(size);
    return box;
}

SceneObject& AddImage(SceneObject& parent, const std::string& sprite, Vec2 position, float size) {
    SceneObject& box = AddBox(parent, position, Vec2(size));
    box.AddComponent<Image>().SetSprite(&AssetLibrary::Current().Load<Sprite>(sprite));
    return box;
}

/// A masked board of 150 cells, each of four sprites that alternate between two atlas pages.
void BuildScene(int tweens) {
    SceneObject& root = SceneObject::Create("Canvas");
    root.AddComponent<Canvas>();
    // Fifteen rows of 104 span 1560 units, but the mask is 14.5 rows high, 1508 units. Some cells
    // therefore stick out and give the mask something to clip.
    SceneObject& board = AddBox(root, Vec2(0), Vec2(Columns, Rows - 0.5f) * CellSize);
    board.AddComponent<RectMask>();

    for (int index = 0; index < Columns * Rows; ++index) {
        // Centres the grid on the board: the remainder is the column and the quotient the row.
        // Cell 0 gets (0, 0) - (4.5, 7) = (-4.5, -7), which is (-468, -728) once scaled by
        // CellSize, and cell 149 lands in the opposite corner.
        const Vec2 place = Vec2(index % Columns, index / Columns) - Vec2(Columns - 1, Rows - 1) / 2.0f;
        SceneObject& cell = AddImage(board, "ui/slot", place * CellSize, CellSize);
        SceneObject& item = AddImage(cell, fmt::format("items/flower_{}", index % 8 + 1), Vec2(0), 90);
        AddImage(cell, "board/cobweb", Vec2(0), 100);
        AddImage(cell, "ui/check", {30, -30}, 36);
        if (index < Labels)
            AddBox(cell, {0, 30}, {100, 40}).AddComponent<Label>().SetText(fmt::format("{} left", index));
        // Takes cells 0, 3, 6 and so on until `tweens` of them are scaling. The 150 cells hold 50
        // multiples of three, so a larger number adds nothing.
        if (index % 3 == 0 && index / 3 < tweens) TweenScale(item, 1.15f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
}

/// 600 sprites and 40 labels. As in the game, a frame in which nothing changed is not batched again.
void Frame(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    const std::filesystem::path content = Application::ProgramFolder() / "content";
    // BuildScene loads its sprites by name, so the content has to be mounted before it runs.
    AssetLibrary::Current().Mount(content);
    SdlGlyphRasterizer::Install(content);
    BuildScene(static_cast<int>(state.range(0)));

    size_t drawCalls = 0;
    uint64_t drawnRevision = 0;
    const auto runFrame = [&] {
        runtime.Step();
        // Stores the present revision and compares the one it replaces. If they match, the step
        // has left the scene as it was last batched, and the frame adds no draw calls.
        if (std::exchange(drawnRevision, SceneRevision::Current()) == SceneRevision::Current()) return;
        drawCalls += Renderer::Current().BuildBatches(ReferenceScreen).size();
    };
    for (int frame = 0; frame < WarmUpFrames; ++frame) runFrame();

    // Forgets the warm-up, because the counter below divides the draw calls by the timed
    // iterations alone. The allocations stay a total over those iterations, taken as a difference.
    drawCalls = 0;
    const size_t allocationsBefore = AllocationCount();
    for (auto _ : state) runFrame();
    const size_t allocations = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draw calls"] = {static_cast<double>(drawCalls), benchmark::Counter::kAvgIterations};
}

BENCHMARK(Frame)->ArgName("tweens")->Arg(50)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Fernhollow
