/*
 * Tells the time from the device until a simulated moment is set for the run, and from that moment
 * afterwards. Whether `utc` holds a value decides this for the time and the offset alike, so the
 * two always come from the same source.
 */
#include "Engine/System/Time/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "Engine/Object/PerRun.h"

namespace Fernhollow::Engine::Clock {
namespace {

struct Simulation {
    std::optional<DateTime> utc;
    TimeSpan localOffset;
};

}  // namespace

DateTime UtcNow() {
    if (const auto& utc = PerRun<Simulation>().utc) return *utc;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // The system clock counts from 1970, while `DateTime` counts from year 1.
    static const DateTime epoch = DateTime::FromDate(1970, 1, 1);
    return epoch + TimeSpan{duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime LocalNow() {
    return UtcNow() + LocalOffset();
}

TimeSpan LocalOffset() {
    if (const auto& simulation = PerRun<Simulation>(); simulation.utc) return simulation.localOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds, positive east of Greenwich: 3600 is one hour ahead.
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

void Simulate(DateTime utc, TimeSpan localOffset) {
    PerRun<Simulation>() = {utc, localOffset};
}

void Advance(TimeSpan span) {
    if (auto& utc = PerRun<Simulation>().utc) utc = *utc + span;
}

}  // namespace Fernhollow::Engine::Clock
