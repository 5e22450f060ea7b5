/*
 * Shows the amount of one resource as a number. `Init` lets `Follow` fill `_resource`, which
 * `Refresh` reads, so the first drawing and each later change take the same path.
 */
#include "General/ResourcesUI/Counters/AccumulatedResourceHUD.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "General/GameResources/Logic/AccumulatedResource.h"

namespace Fernhollow {

void AccumulatedResourceHUD::Init() {
    BasicResourceHUD::Init();
    Follow(_resource);
}

void AccumulatedResourceHUD::Refresh() {
    if (count) ShowNumber(*count, _resource->Amount());
}

DESCRIBE(AccumulatedResourceHUD) {
    type.Field("count", &AccumulatedResourceHUD::count);
}

}  // namespace Fernhollow
