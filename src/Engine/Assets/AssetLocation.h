#pragma once

#include <string>

#include "Engine/Reflection/Type.h"

namespace Fernhollow::Engine {

/// One asset of a mounted pack, loaded or not. Several may share a key, as a sprite and a template do.
struct AssetLocation {
    /// "templates/ui/window"
    std::string InternalId;
    /// "ui/window"
    std::string Key;
    std::string TypeName;
    /// Null when the program has no such type.
    const Type* ResourceType = nullptr;
    /// The file that it was baked from, for error messages.
    std::string Source;
    std::string Folder;
    std::string Json;
};

}  // namespace Fernhollow::Engine
