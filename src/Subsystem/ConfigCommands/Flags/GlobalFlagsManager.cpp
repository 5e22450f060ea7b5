/*
 * Holds the flags in a map, and saves them as a list of the names that are true. Load has to come
 * before Save, which writes into the object that Load fetched.
 */
#include "Subsystem/ConfigCommands/Flags/GlobalFlagsManager.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

void GlobalFlagsManager::Set(const std::string& flag, bool value) {
    SetDirty(true);
    _flags[flag] = value;
    // The value is stored before the events are raised, so listeners already read the new one.
    OnFlagChanged(flag);
    OnChanged();
}

void GlobalFlagsManager::Load() {
    _save = _saveManager.Get<FlagsSaveData>();
    for (const std::string& flag : _save->globalFlags) _flags[flag] = true;
}

void GlobalFlagsManager::Save() {
    // Rebuilt from nothing, so a flag that has turned false drops out of the save.
    _save->globalFlags.clear();
    for (const auto& [flag, isSet] : _flags) {
        if (isSet) _save->globalFlags.push_back(flag);
    }
    _saveManager.Set(*_save);
}

DESCRIBE(FlagsSaveData, "Fernhollow.Subsystem.ConfigCommands.FlagsSaveData") {
    type.Field("globalFlags", &FlagsSaveData::globalFlags);
}

DESCRIBE(GlobalFlagsManager) {}

}  // namespace Fernhollow
