#pragma once

#include <string>

#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class SaveSettings final : public ModuleSettings {
public:
    /// Real seconds between automatic saves.
    float AutosaveDelay = 0;
    std::string SaveDirectoryName = "save";
    std::string SaveFileExt = ".json";
    /// The folders, beside the save folder, that keep copies of damaged files; {0} is a running number.
    std::string BackupDirectoryNameTemplate = "save.backup.{0}";
    /// Scrambling deters casual editing. It is no protection against anyone who has the game's files.
    bool EncryptionEnabled = false;
    std::string Salt;
    /// The key when scrambling is on and `Salt` is empty.
    std::string DEFAULT_SALT;
};

}  // namespace Fernhollow
