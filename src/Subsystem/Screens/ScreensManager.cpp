/*
 * Copies the two cover references out of the scene's hierarchy component, so that their users need
 * no search.
 */
#include "Subsystem/Screens/ScreensManager.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Scenes.h"

namespace Fernhollow {

void ScreensManager::Initialize() {
    // Only the scene that is current now is searched; covers of a later scene need another call.
    const Weak<ScreensHierarchy> hierarchy = Scenes::Current().FindComponent<ScreensHierarchy>();
    LoadingScreen = hierarchy->loadingScreen;
    SwitchScreen = hierarchy->switchScreen;
}

DESCRIBE(ScreensHierarchy) {
    type.Field("loadingScreen", &ScreensHierarchy::loadingScreen)
        .Field("switchScreen", &ScreensHierarchy::switchScreen);
}

DESCRIBE(ScreensManager) {}

}  // namespace Fernhollow
