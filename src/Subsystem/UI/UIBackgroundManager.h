#pragma once

#include "Architecture/IOC/SharedObject.h"

namespace Fernhollow {

/// Holds the place of the interface's background among the shared objects. It has nothing to set up or to end.
class UIBackgroundManager final : public IOC::SharedObject {};

}  // namespace Fernhollow
