/*
 * Republishes the level-ups of the experience resource as changes of the player's level, and reads
 * the level from that resource on request rather than keeping a copy.
 */
#include "General/GameResources/BrookPlayerLevelProvider.h"

#include "Engine/Reflection/Describe.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/ExperienceResource.h"

namespace Fernhollow {

BrookPlayerLevelProvider::BrookPlayerLevelProvider(GameResourcesManager& gameResourcesManager)
    : _experienceResource(Cast<ExperienceResource>(gameResourcesManager.GetResource(GameResourceType::Experience))) {
    // The cast gives null when the experience entry is of another class, and there is then no
    // event to subscribe to.
    if (_experienceResource) _experienceResource->OnLevelUp.Add(this, [this] { OnChange(); });
}

int BrookPlayerLevelProvider::Get() const {
    return _experienceResource->level;
}

DESCRIBE(BrookPlayerLevelProvider) {}

}  // namespace Fernhollow
