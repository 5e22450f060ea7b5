#pragma once

#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/FX/AnimationProfile.h"

namespace Fernhollow {

/// The game's animation profiles, each under its slot.
class FXSettings final : public ModuleSettings {
public:
    KeyDictionary<AnimationSlots, AnimationProfile> ProfileBySlot;
};

}  // namespace Fernhollow
