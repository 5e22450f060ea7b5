#pragma once

#include "General/ResourcesUI/Counters/BasicResourceHUD.h"

namespace Fernhollow {

class RegeneratedResource;
class Timer;

/// The counter of a resource that refills, with the time to its next step.
class RegeneratedResourceHUD final : public BasicResourceHUD {
public:
    void Init() override;

    Weak<Label> count;
    Weak<Image> progressBar;
    Weak<SceneObject> cooldownRoot;
    Weak<Label> cooldown;
    /// Both are optional.
    Weak<SceneObject> backWithCooldown;
    Weak<SceneObject> backWithoutCooldown;

private:
    void Refresh() override;
    void FollowTimer(Timer* timer);
    void ShowCountdown();

    Weak<RegeneratedResource> _resource;
    Weak<Timer> _timer;
};

}  // namespace Fernhollow
