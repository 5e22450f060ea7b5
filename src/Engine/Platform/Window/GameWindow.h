#pragma once

#include <memory>
#include <string>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

class Runtime;

/// The game on a desktop: a resizable portrait window, and the loop that runs the frames.
class GameWindow {
public:
    /// Becomes the `Device` of the present run. Throws, with one line for the player, when there is no display.
    /// From here on SIGINT and SIGTERM ask for a clean quit.
    explicit GameWindow(const std::string& title);
    ~GameWindow();

    /// Shows the window and runs frames until the application quits; gives its exit status. The content must be
    /// mounted. A frame in which nothing changed is not drawn, and no frames run while the window is minimised.
    int Run(Runtime& runtime);

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};

}  // namespace Fernhollow::Engine
