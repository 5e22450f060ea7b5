#pragma once

#include "General/ResourcesUI/Counters/BasicResourceHUD.h"

namespace Fernhollow {

class ExperienceResource;

/// The player's level, and how far it is to the next.
class ExperienceResourceHUD final : public BasicResourceHUD {
public:
    void Init() override;

    Weak<Label> level;
    Weak<Label> count;
    Weak<Image> progressBar;
    /// On while a level can be gained; optional.
    Weak<SceneObject> levelUpEffect;

private:
    void Refresh() override;

    Weak<ExperienceResource> _resource;
};

}  // namespace Fernhollow
