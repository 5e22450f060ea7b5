#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow::Drive {

/// What the command `state` reports. Items and covers go by their IDs.
struct GameState {
    struct Cell {
        int x = 0;
        int y = 0;
        std::string item;
        /// The top one first.
        std::vector<std::string> covers;
    };

    /// An amount of an item or of a resource.
    struct Need {
        std::string what;
        int amount = 0;
        int available = 0;
    };

    struct Order {
        std::string id;
        std::string category;
        std::vector<Need> needs;
        bool ready = false;
    };

    static GameState Read();
    /// On one line.
    std::string ToJson() const;

    std::string screen;
    /// Bottom first.
    std::vector<std::string> windows;
    int level = 0;
    OrderedMap<std::string, int> resources;
    /// The cells that hold an item, row by row from the bottom.
    std::vector<Cell> board;
    std::vector<std::string> inbox;
    std::vector<Order> quests;
    /// The ID of the chain that is running.
    std::optional<std::string> tutorial;
    /// The classes of whatever holds a lock, by what it shuts: "input" (the sheet in front of the interface),
    /// "windows" (new windows wait in the queue) and "saving". A lock left behind freezes the game for good.
    OrderedMap<std::string, std::vector<std::string>> locks;
    /// The error lines and caught exceptions so far.
    int errors = 0;
};

}  // namespace Fernhollow::Drive
