/*
 * Passes objects of the interface scene to two effect services as soon as this component is
 * injected.
 */
#include "Game/Boot/UISceneDependencyHandler.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Submodule/FXMediator/FXMediator.h"

namespace Fernhollow {

// The fields are read here, during injection, so the scene must have filled them by then. The
// order of the three buttons matters, as they share one type.
void UISceneDependencyHandler::Construct(FXCollectBonusManager& fxCollectBonusManager, FXMediator& fxMediator) {
    fxCollectBonusManager.SetDependency(_fxContainer);
    fxMediator.SetDependency(_inventoryButton, _mergeButton, _inboxButton);
}

DESCRIBE(UISceneDependencyHandler) {
    type.Field("_fxContainer", &UISceneDependencyHandler::_fxContainer)
        .Field("_inventoryButton", &UISceneDependencyHandler::_inventoryButton)
        .Field("_mergeButton", &UISceneDependencyHandler::_mergeButton)
        .Field("_inboxButton", &UISceneDependencyHandler::_inboxButton);
}

}  // namespace Fernhollow
