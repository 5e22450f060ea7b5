// The whole game without a display: what its frames, its saves and a long session cost.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Engine/System/Time/Clock.h"
#include "Subsystem/Save/SaveManager.h"
#include "tools/bench/Game/FrameMeter.h"
#include "tools/bench/Game/LateGame.h"
#include "tools/bench/Game/Usage.h"
#include "tools/drive/Game/GameServices.h"

namespace Fernhollow {
namespace {

constexpr Vec2Int MergeFrom{2, 3};
constexpr Vec2Int MergeTo{4, 5};

std::string TargetOf(Vec2Int cell) {
    return fmt::format("cell:{},{}", cell.x, cell.y);
}

/// Lays out a pair on the full board, and gives the gesture that merges it.
std::function<void()> PrepareMerge(Drive::Player& player) {
    LateGame::Put("flower_2", MergeFrom);
    LateGame::Put("flower_2", MergeTo);
    player.Wait(0.5);
    // The two points are looked up here, before the gesture is handed back, so the search is not
    // part of what a caller records. The gesture keeps a reference to the player, which has to
    // outlive it.
    return [&player, from = player.Locate(TargetOf(MergeFrom)), to = player.Locate(TargetOf(MergeTo))] {
        player.Drag(from, to);
        player.Wait(0.7);
    };
}

void GameMerging(benchmark::State& state) {
    LateGame game;
    const auto meter = New<FrameMeter>();
    for (auto _ : state) {
        // The argument is evaluated before Record begins. Laying out the pair and waiting for it
        // therefore stay out of the recorded frames, though the benchmark's own time includes
        // them.
        meter->Record(PrepareMerge(game.Player()));
        // Two flower_2 items make one flower_3. Without this check, a drag that missed would be
        // reported as a cheap merge.
        if (LateGame::ItemAt(MergeTo) != "flower_3") return state.SkipWithError("The pair did not merge");
    }
    state.counters["median ms"] = meter->Milliseconds(0.5);
    state.counters["99% ms"] = meter->Milliseconds(0.99);
    state.counters["worst ms"] = meter->Milliseconds(1);
    state.counters["draw calls"] = meter->MostDrawCalls();
}

/// A minute in which the player touches nothing.
void GameResting(benchmark::State& state) {
    LateGame game;
    const auto meter = New<FrameMeter>();
    // Lets the game settle after loading, so that the recorded minute shows rest and not the end
    // of the start.
    game.Player().Wait(10);
    for (auto _ : state) meter->Record([&] { game.Player().Wait(60); });

    // The figure is a pointer to a member of Frame, used as the condition: a value other than zero
    // counts as true. Frames with 0, 3, 0 and 12 allocations give 2.
    const auto count = [&](auto figure) { return static_cast<double>(std::ranges::count_if(meter->frames, figure)); };
    state.counters["frames"] = static_cast<double>(meter->frames.size());
    state.counters["allocating"] = count(&FrameMeter::Frame::allocations);
    state.counters["drawn"] = count(&FrameMeter::Frame::drawCalls);
    state.counters["median ms"] = meter->Milliseconds(0.5);
    state.counters["draw calls"] = meter->MostDrawCalls();
}

/// The worst frame of the first opening in a run, which the last of the taps brings about.
void GameOpening(benchmark::State& state, const std::vector<std::string>& taps) {
    std::vector<double> worst;
    for (auto _ : state) {
        // A new game in each iteration makes the opening a first one again. Whatever the game
        // keeps after a window has been shown would otherwise make the later runs cheaper.
        LateGame game;
        Drive::Player& player = game.Player();
        const auto meter = New<FrameMeter>();
        // The chain benchmark taps this cell, so it must hold a known item. The other openings get
        // it too and thus start from the same board.
        LateGame::Put("flower_2", MergeFrom);
        for (const std::string& target : taps) {
            player.Wait(0.5);
            // Drops the frames of the tap before, so that after the loop only those of the last
            // tap are left to be judged.
            meter->frames.clear();
            meter->Record([&, point = player.Locate(target)] {
                player.Tap(point);
                player.Wait(1);
            });
        }
        worst.push_back(meter->Milliseconds(1));
    }
    std::ranges::sort(worst);
    // The median of the runs: with the five set by FiveRuns, 5 / 2 gives index 2, the middle one.
    // One slow run does not move it much.
    state.counters["worst ms"] = worst[worst.size() / 2];
}

/// Every owner has changes. The scripted player does not flush files.
void GameSaving(benchmark::State& state) {
    const LateGame game;
    auto& saves = Drive::Service<SaveManager>();
    const auto owners = Drive::GameContainer().ResolveAll<ISaveEntity>();
    for (auto _ : state) {
        // Marked again in each iteration, so that a save starts with the same work however the one
        // before left the flags. The marking is timed along with it.
        for (const auto& owner : owners) owner->SetDirty(true);
        saves.Save();
    }
    state.counters["owners"] = static_cast<double>(owners.size());
}

/// Ten hours of frames, with a merge and a visit to a window in every minute.
void GameTenHours(benchmark::State& state) {
    LateGame game;
    Drive::Player& player = game.Player();
    int hour = 0;
    for (auto _ : state) {
        const DateTime end = Clock::UtcNow() + TimeSpan::FromHours(1);
        // The waits in one pass add up to 0.5 + 0.7 + 1 + 57 = 59.2 seconds, and the gestures take
        // a little more, so an hour holds about sixty passes. The end is checked between passes,
        // so the last one may run over it.
        while (Clock::UtcNow() < end) {
            PrepareMerge(player)();
            for (const char* line : {"tap name:Top/Energy", "wait 1", "tap name:Close", "wait 57"}) player.Run(line);
        }
        // Reports after hours 1, 5 and 10. The padding to two places keeps the counters in order
        // of time, as they are sorted by name and "10" would otherwise come before "5".
        if (++hour == 1 || hour % 5 == 0) state.counters[fmt::format("MB at {:2} h", hour)] = Usage::HeapMegabytes();
    }
}

/// From a new game to level 8.
void GameScriptedPlay(benchmark::State& state) {
    double played = 0;
    for (auto _ : state) {
        std::ostringstream output;
        Drive::Player player(LateGame::OptionsFor({}), output);
        // Adds the length of one frame per render phase, so 600 frames at a rate of 60 would count
        // as 10 seconds. The rate counter then divides the sum by the measured time, which tells
        // how much faster than real time the game is played.
        Runtime::On(Phase::Render).Add(&Drive::Service<SaveManager>(), [&] { played += 1.0 / player.FrameRate; });
        player.Run("play level 8");
    }
    state.counters["game seconds"] = {played, benchmark::Counter::kIsRate};
}

void FiveRuns(benchmark::internal::Benchmark* runs) {
    runs->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(GameMerging)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(GameResting)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameOpening, settings, {"name:MapButton", "name:SettingsButton"})->Apply(FiveRuns);
BENCHMARK_CAPTURE(GameOpening, level, {"name:Top/Level"})->Apply(FiveRuns);
BENCHMARK_CAPTURE(GameOpening, energy, {"name:Top/Energy"})->Apply(FiveRuns);
BENCHMARK_CAPTURE(GameOpening, bank, {"name:Top/Crystals"})->Apply(FiveRuns);
BENCHMARK_CAPTURE(GameOpening, bag, {"name:BagButton"})->Apply(FiveRuns);
// The first tap selects the item that GameOpening put into this cell, and the second opens the
// window from the panel.
BENCHMARK_CAPTURE(GameOpening, chain, {TargetOf(MergeFrom), "name:ItemPanel/Heading/Info"})->Apply(FiveRuns);
BENCHMARK_CAPTURE(GameOpening, map, {"name:MapButton"})->Apply(FiveRuns);
BENCHMARK_CAPTURE(GameOpening, building, {"name:MapButton", "name:Village/Wagon"})->Apply(FiveRuns);
BENCHMARK(GameSaving)->Iterations(200)->Unit(benchmark::kMillisecond);
// One iteration is one hour, so this number sets the length of the session and has to reach 10 for
// the last memory figure.
BENCHMARK(GameTenHours)->Iterations(10)->Unit(benchmark::kSecond);
BENCHMARK(GameScriptedPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Fernhollow
