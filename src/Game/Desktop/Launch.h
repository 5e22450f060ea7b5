#pragma once

#include <string>
#include <vector>

namespace Fernhollow {

/// Plays the game in a window until it is closed, and gives the exit status. The name is that of the data folder; the
/// content folders lie beside the executable and are laid over each other in order.
int Launch(const std::string& name, const std::vector<std::string>& contentFolders);

}  // namespace Fernhollow
