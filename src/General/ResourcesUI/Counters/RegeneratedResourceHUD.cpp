/*
 * Shows the amount and fill of a refilling resource, and a countdown while it has a timer. Each
 * change of the resource redraws the number and bar and takes up its current timer; between
 * changes, the timer's ticks update only the countdown text.
 */
#include "General/ResourcesUI/Counters/RegeneratedResourceHUD.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "General/GameResources/Logic/RegeneratedResource.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

void RegeneratedResourceHUD::Init() {
    BasicResourceHUD::Init();
    Follow(_resource);
}

void RegeneratedResourceHUD::Refresh() {
    ShowNumber(*count, _resource->Amount());
    progressBar->SetFillAmount(_resource->fillProgress());
    // Must come before the lines below, which choose what to show by the `_timer` set here.
    FollowTimer(_resource->timer);

    const bool refilling = _timer != nullptr;
    cooldownRoot->SetActive(refilling);
    if (backWithCooldown) backWithCooldown->SetActive(refilling);
    if (backWithoutCooldown) backWithoutCooldown->SetActive(!refilling);
}

void RegeneratedResourceHUD::FollowTimer(Timer* timer) {
    // Runs at every refresh, often with the same timer, so the old subscription goes first;
    // otherwise the handlers would pile up.
    if (_timer) _timer->OnTick.Remove(this, &RegeneratedResourceHUD::ShowCountdown);
    _timer = timer;
    if (!_timer) return;
    _timer->OnTick.Add(this, &RegeneratedResourceHUD::ShowCountdown);
    // Writes the time at once instead of leaving the old text until the next tick.
    ShowCountdown();
}

void RegeneratedResourceHUD::ShowCountdown() {
    if (_timer) cooldown->SetText(_timer->GetCountDown());
}

DESCRIBE(RegeneratedResourceHUD) {
    type.Field("count", &RegeneratedResourceHUD::count)
        .Field("progressBar", &RegeneratedResourceHUD::progressBar)
        .Field("cooldownRoot", &RegeneratedResourceHUD::cooldownRoot)
        .Field("cooldown", &RegeneratedResourceHUD::cooldown)
        .Field("backWithCooldown", &RegeneratedResourceHUD::backWithCooldown)
        .Field("backWithoutCooldown", &RegeneratedResourceHUD::backWithoutCooldown);
}

}  // namespace Fernhollow
