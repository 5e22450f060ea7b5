/*
 * Draws the level, the bar and the text of an experience resource, all from its present state at
 * each change. `Init` runs the base setup and then `Follow`, which sets `_resource` before the
 * first `Refresh`.
 */
#include "General/ResourcesUI/Counters/ExperienceResourceHUD.h"

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "General/GameResources/Logic/ExperienceResource.h"

namespace Fernhollow {

void ExperienceResourceHUD::Init() {
    BasicResourceHUD::Init();
    Follow(_resource);
}

void ExperienceResourceHUD::Refresh() {
    ShowNumber(*level, _resource->level);
    progressBar->SetFillAmount(_resource->levelProgress());
    // Must return before the lookup below, since `at` throws when there is no step for the level.
    if (_resource->IsReachedMaxLevel()) return count->SetText("max");

    // With an amount of 30 at level 2, and 50 as the step stored for level 2, this reads "30/50".
    count->SetText(fmt::format("{0}/{1}", _resource->Amount(), _resource->progressionSteps.at(_resource->level)));
    if (levelUpEffect) levelUpEffect->SetActive(_resource->CanLevelUp());
}

DESCRIBE(ExperienceResourceHUD) {
    type.Field("level", &ExperienceResourceHUD::level)
        .Field("count", &ExperienceResourceHUD::count)
        .Field("progressBar", &ExperienceResourceHUD::progressBar)
        .Field("levelUpEffect", &ExperienceResourceHUD::levelUpEffect);
}

}  // namespace Fernhollow
