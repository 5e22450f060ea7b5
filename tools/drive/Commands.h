#pragma once

#include <string>

namespace Fernhollow::Drive {

class Player;

/// Has the player do what a line that starts with a command says.
void RunCommand(Player& player, const std::string& line);

}  // namespace Fernhollow::Drive
