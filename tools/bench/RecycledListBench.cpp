// What a frame of a moving recycled list costs, which must not depend on how many rows it has.

#include <benchmark/benchmark.h>

#include "Architecture/Pooling/ObjectsPool.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/RectMask.h"
#include "Engine/Render/Renderer.h"
#include "Engine/System/Runtime.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "RecycleScrollerUI/RecycleScroller.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerCellView.h"

namespace Fernhollow {
namespace {

constexpr float RowHeight = 144;
// If a step lasts a sixtieth of a second, the list moves 50 units in it and 4000 in 80 steps. That
// is 25 rows of 144 + 16 units, well within the 50 rows on either side of the middle of a list of
// 100.
constexpr float Speed = 3000;
/// Short enough to stay inside the shortest list.
constexpr int FramesEachWay = 80;

class Rows final : public IRecycleScrollerDelegate {
public:
    explicit Rows(int count) : _count(count) {}

    int GetNumberOfCells(const RecycleScroller&) override { return _count; }
    float GetCellViewSize(const RecycleScroller&, int) override { return RowHeight; }
    IRecycleScrollerCellView& GetCellView(RecycleScroller&, int, int) override {
        // Counts the rows handed out, whether new or used before. MakeRow counts those that had to
        // be built, so the gap between the two numbers is what the pool saves.
        ++shown;
        return *_pool.Lock();
    }
    // Gives the view back to the pool, from which GetCellView can take it again. Without this,
    // scrolling would build new rows without end.
    void CellViewWillRecycle(IRecycleScrollerCellView& view) override { _pool.Free(view); }

    int made = 0;
    int shown = 0;

private:
    Ref<IRecycleScrollerCellView> MakeRow() {
        ++made;
        SceneObject& row = SceneObject::Create("Row");
        row.AddComponent<Image>();
        return row.AddComponent<RecycleScrollerCellView>();
    }

    int _count;
    ObjectsPool<IRecycleScrollerCellView> _pool{[this] { return MakeRow(); }};
};

/// Flung to and fro around the middle of the list.
void RecycledList(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& list = SceneObject::Create("List", &canvas);
    list.SetSize({900, 1500});
    list.AddComponent<RectMask>();
    list.AddComponent<ScrollView>();
    auto& scroller = list.AddComponent<RecycleScroller>();
    const auto rows = New<Rows>(static_cast<int>(state.range(0)));
    scroller.spacing = 16;
    scroller.SetDelegate(rows);
    // Gives the scroller a frame with its delegate and size before it is asked to jump.
    runtime.Step();
    scroller.JumpToDataIndex(scroller.NumberOfCells() / 2);

    int frame = 0;
    for (auto _ : state) {
        // Returns to the middle at the start of each round trip of 160 frames, so that small
        // differences between the two ways cannot add up and carry the list to an end.
        if (frame % (2 * FramesEachWay) == 0) scroller.JumpToDataIndex(scroller.NumberOfCells() / 2);
        // Frames 0 to 79 give 0 and move one way, and frames 80 to 159 give 1 and move back. The
        // counter is raised here, after the test above has used it.
        scroller.SetLinearVelocity(frame++ / FramesEachWay % 2 == 0 ? Speed : -Speed);
        runtime.Step();
        // Batches without asking whether the scene has changed, as the list moves in every frame.
        // The result is kept alive so that the compiler cannot drop it.
        benchmark::DoNotOptimize(Renderer::Current().BuildBatches(ReferenceScreen).size());
    }
    state.counters["views"] = rows->made;
    state.counters["new rows a frame"] = {static_cast<double>(rows->shown), benchmark::Counter::kAvgIterations};
}

// The two sizes differ by a factor of a thousand, so a cost that grows with the number of rows
// shows up when their times are compared.
BENCHMARK(RecycledList)->ArgName("rows")->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Fernhollow
