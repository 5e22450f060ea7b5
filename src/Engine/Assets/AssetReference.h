#pragma once

#include <string>

#include "Engine/Reflection/Type.h"

namespace Fernhollow::Engine {

/// Names an asset without loading it, where a `Ref` would load it along with its holder. Content gives the key, which
/// is checked as it is read. A class that derives from this says what kind of asset it stands for.
class AssetReference {
public:
    virtual ~AssetReference() = default;

    std::string Key;

    bool IsSet() const { return !Key.empty(); }
    bool operator==(const AssetReference& other) const { return Key == other.Key; }

    /// Null accepts any asset.
    virtual const Type* ExpectedType() const { return nullptr; }
};

}  // namespace Fernhollow::Engine
