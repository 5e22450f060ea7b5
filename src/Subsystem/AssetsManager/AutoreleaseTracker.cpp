/*
 * On destruction, passes the tracker to its subscribers, then drops them all.
 */
#include "Subsystem/AssetsManager/AutoreleaseTracker.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void AutoreleaseTracker::WhenDestroyed() {
    OnDestroyed(*this);
    OnDestroyed.Clear();
}

DESCRIBE(AutoreleaseTracker) {}

}  // namespace Fernhollow
