#pragma once

#include <string>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// A named piece of content: settings, an item model, a sprite, a template. There is one object for each, shared by
/// everything that refers to it, and it lives until the run ends.
class Asset : public virtual Object {
public:
    /// What content calls it: "ui/panel".
    std::string AssetKey;
    /// The last part of the key: "panel". Saves store this.
    std::string AssetName;
    /// The baked folder that it came from, for assets with files of their own.
    std::string Folder;

    /// Called once, after the fields are read. Assets in a cycle with this one may still be incomplete.
    virtual void WhenLoaded() {}
};

}  // namespace Fernhollow::Engine
