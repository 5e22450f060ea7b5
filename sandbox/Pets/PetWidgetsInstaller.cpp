/*
 * Binds two view pools, each from its own template and a shared root object, into the parent of
 * the container it is given.
 */
#include "sandbox/Pets/PetWidgetsInstaller.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/PetWidgets/Prestige/EmptyItemView.h"
#include "Game/PetWidgets/Prestige/PrestigeRewardItemView.h"

namespace Fernhollow {

void PetWidgetsInstaller::InstallBindings(DiContainer& container) {
    // The window is injected by the main scene's container.
    DiContainer& main = *container.Parent();
    // The templates and the root must be set before this runs, as the pool sources take them here.
    main.BindFactory<PrestigeRewardItemView::Pool>(PoolSource{_prestigeItemTemplate, _poolRoot});
    main.BindFactory<EmptyItemView::Pool>(PoolSource{_emptyItemTemplate, _poolRoot});
}

DESCRIBE(PetWidgetsInstaller) {
    type.Field("_poolRoot", &PetWidgetsInstaller::_poolRoot)
        .Field("_prestigeItemTemplate", &PetWidgetsInstaller::_prestigeItemTemplate)
        .Field("_emptyItemTemplate", &PetWidgetsInstaller::_emptyItemTemplate);
}

}  // namespace Fernhollow
