/*
 * Compares the unscaled clock with the next due time on every tick, and saves through the
 * SaveManager when that has passed. The due time starts at zero, so the first tick after time zero
 * saves.
 */
#include "Subsystem/Save/AutoSaveManager.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Time.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/Save/SaveSettings.h"

namespace Fernhollow {

AutoSaveManager::AutoSaveManager(SaveManager& saveManager, AssetsManager& assetsManager)
    : _saveManager(saveManager), _settings(assetsManager.RequireModuleSettings<SaveSettings>()) {}

void AutoSaveManager::Tick() {
    if (_nextAutosave < Time::Unscaled()) ForceAutosave();
}

void AutoSaveManager::ForceAutosave() {
    // Moved on before saving, so a save that throws is not repeated on the next tick.
    _nextAutosave = Time::Unscaled() + _settings.AutosaveDelay;
    _saveManager.Save();
}

DESCRIBE(AutoSaveManager) {}

}  // namespace Fernhollow
