/*
 * Logs one temporary line when the window starts, after the base class's own start.
 */
#include "Subsystem/UI/Windows/ExampleWindow.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ExampleWindow::WhenStarted() {
    UIWindow::WhenStarted();
    Log::Temp("ExampleWindow.Init");
}

DESCRIBE(ExampleWindow) {}

}  // namespace Fernhollow
