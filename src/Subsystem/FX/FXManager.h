#pragma once

#include "Subsystem/FX/AnimationProfile.h"

namespace Fernhollow {

class AssetsManager;
class FXSettings;

/// Answers which profile plays an animation.
class FXManager final : public virtual Object {
public:
    explicit FXManager(AssetsManager& assetsManager);

    /// Null when the slot has none; the caller then skips the animation.
    AnimationProfile* ProfileBySlot(AnimationSlots slot) const;

private:
    Ref<FXSettings> _settings;
};

}  // namespace Fernhollow
