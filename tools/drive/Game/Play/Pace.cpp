/*
 * Writes how a game went as text, with one line for the first merge and energy wait and one for
 * each level.
 */
#include "tools/drive/Game/Play/Pace.h"

#include <fmt/format.h>

namespace Fernhollow::Drive {

namespace {

// Fractions are cut off, so 125.9 seconds become 2:05. There are no hours: 3725 seconds become
// 62:05.
std::string Minutes(std::optional<double> seconds) {
    if (!seconds) return "never";
    const int whole = static_cast<int>(*seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

std::string Pace::ToText() const {
    std::string text =
        fmt::format("first merge {}, first wait for energy {}\n", Minutes(firstMerge), Minutes(firstEnergyWait));
    for (const Level& each : levels) {
        text += fmt::format("level {} at {} after {} orders, {} waits for energy and {} of waiting for generators\n",
                            each.level, Minutes(each.reached), each.orders, each.energyWaits,
                            Minutes(each.rechargeSeconds));
    }
    return text;
}

}  // namespace Fernhollow::Drive
