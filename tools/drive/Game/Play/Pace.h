#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Fernhollow::Drive {

/// How a game went. Times are seconds of play from its start; waits are left out of them, and counted apart.
struct Pace {
    struct Level {
        int level = 0;
        double reached = 0;
        /// All that went before, like the waits.
        int orders = 0;
        int energyWaits = 0;
        double rechargeSeconds = 0;
    };

    /// A line for the firsts, and one for each level.
    std::string ToText() const;

    std::optional<double> firstMerge;
    std::optional<double> firstEnergyWait;
    std::vector<Level> levels;
};

}  // namespace Fernhollow::Drive
