// fernhollow-bench: measures the engine and the whole game. See docs/testing.md.

#include <benchmark/benchmark.h>

#include "tools/bench/Game/WindowProbe.h"

int main(int count, char** arguments) {
    using namespace Fernhollow;
    if (count == 3 && std::string(arguments[1]) == WindowProbe::Option) return WindowProbe::Run(arguments[2]);

    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
