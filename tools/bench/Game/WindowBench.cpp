// The game in a real window against an empty one, each in a process of its own. It needs a display.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Engine/System/Application.h"
#include "tools/bench/Game/LateGame.h"
#include "tools/bench/Game/WindowProbe.h"

namespace Fernhollow {
namespace {

using Ticks = std::chrono::steady_clock;

struct Figure {
    double value;
    /// From the start of the process to the report.
    double milliseconds;
};

std::vector<Figure> Probe(const std::string& kind, const TemporaryFolder& home) {
    setenv("XDG_DATA_HOME", home.Path().c_str(), true);
    setenv("FERNHOLLOW_BENCH", std::filesystem::read_symlink("/proc/self/exe").c_str(), true);
    const std::string command = fmt::format("exec \"$FERNHOLLOW_BENCH\" {} {}", WindowProbe::Option, kind);

    std::vector<Figure> figures;
    const Ticks::time_point start = Ticks::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    for (char line[256]; output && std::fgets(line, sizeof line, output.get());) {
        const std::chrono::duration<double, std::milli> passed = Ticks::now() - start;
        if (line[0] == WindowProbe::Mark) figures.push_back({std::strtod(line + 1, nullptr), passed.count()});
    }
    return figures;
}

/// The game starts twice on the same late save: the second start finds what the first noted for it.
void GameWindowStart(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder home;
        LateGame::CopySaveTo(home.Path() / "fernhollow");
        const std::vector<Figure> empty = Probe("empty", home);
        const std::vector<Figure> first = Probe("game", home);
        const std::vector<Figure> game = Probe("game", home);
        if (empty.size() != 1 || first.size() != 2 || game.size() != 2) return state.SkipWithError("No window came up");
        state.counters["empty ms"] = empty[0].milliseconds;
        state.counters["first extra ms"] = first[0].milliseconds - empty[0].milliseconds;
        state.counters["extra ms"] = game[0].milliseconds - empty[0].milliseconds;
        state.counters["extra MB"] = game[0].value - empty[0].value;
        state.counters["minimised %"] = game[1].value;
    }
}

BENCHMARK(GameWindowStart)->Iterations(1)->Repetitions(5)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Fernhollow
