/*
 * Looks up animation profiles by slot in the module settings, which are fetched once, at
 * construction. Missing settings give null, as a slot without a profile does.
 */
#include "Subsystem/FX/FXManager.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/FX/FXSettings.h"

namespace Fernhollow {

FXManager::FXManager(AssetsManager& assetsManager) : _settings(assetsManager.GetModuleSettings<FXSettings>()) {}

AnimationProfile* FXManager::ProfileBySlot(AnimationSlots slot) const {
    return _settings ? _settings->ProfileBySlot.ValueOr(slot).Get() : nullptr;
}

DESCRIBE(FXManager) {}

}  // namespace Fernhollow
