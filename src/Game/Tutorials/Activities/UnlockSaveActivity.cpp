/*
 * Frees saving for the length of a step and locks it again after.
 */
#include "Game/Tutorials/Activities/UnlockSaveActivity.h"

#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

void UnlockSaveActivity::Start() {
    // The key is the tutorials manager and not this activity, so End must lock with the same one.
    _saveManager.FreeBy(&_tutorials);
}

void UnlockSaveActivity::End() {
    _saveManager.LockBy(&_tutorials);
}

DESCRIBE(UnlockSaveActivity) {}
DESCRIBE(UnlockSaveActivitySettings) {}

}  // namespace Fernhollow
