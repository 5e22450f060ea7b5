#pragma once

#include "Engine/Object/Ref.h"
#include "General/GameResources/IPlayerLevelProvider.h"

namespace Fernhollow {

class ExperienceResource;
class GameResourcesManager;

/// The player's level as that of the experience resource. Listeners hear of each level gained.
class BrookPlayerLevelProvider final : public IPlayerLevelProvider {
public:
    explicit BrookPlayerLevelProvider(GameResourcesManager& gameResourcesManager);

    int Get() const override;

private:
    Weak<ExperienceResource> _experienceResource;
};

}  // namespace Fernhollow
