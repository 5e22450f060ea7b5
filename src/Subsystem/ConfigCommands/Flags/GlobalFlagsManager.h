#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class SaveManager;

class FlagsSaveData final : public SaveObject {
public:
    /// The names of the flags that are true.
    std::vector<std::string> globalFlags;
};

/// Named switches that commands set and conditions read. One that was never set is false.
class GlobalFlagsManager final : public ISaveEntity, public ILoader {
public:
    explicit GlobalFlagsManager(SaveManager& saveManager) : _saveManager(saveManager) {}

    bool operator[](const std::string& flag) const { return _flags.ValueOr(flag); }
    /// Raises both events even when the value stays the same.
    void Set(const std::string& flag, bool value);

    void Load() override;
    void Save() override;
    bool SaveAllowed() const override { return _saveAllowed; }
    void SetSaveAllowed(bool allowed) { _saveAllowed = allowed; }

    Event<const std::string&> OnFlagChanged;
    Event<> OnChanged;

private:
    SaveManager& _saveManager;
    Ref<FlagsSaveData> _save;
    OrderedMap<std::string, bool> _flags;
    bool _saveAllowed = true;
};

}  // namespace Fernhollow
