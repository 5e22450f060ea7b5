#pragma once

#include <filesystem>
#include <optional>

#include "Engine/System/Files/Descriptor.h"

namespace Fernhollow::Engine {

/// Keeps a second copy of the game out of a data folder. The folder itself is locked, so no file is touched, and the
/// system lets go however the process ends.
class FolderLock {
public:
    /// Creates the folder when it is missing. One that cannot be made or opened is nobody's, and is left unlocked.
    explicit FolderLock(const std::filesystem::path& folder);

    bool IsHeldByAnother() const { return _heldByAnother; }

private:
    std::optional<Descriptor> _folder;
    bool _heldByAnother = false;
};

}  // namespace Fernhollow::Engine
