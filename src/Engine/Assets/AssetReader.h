#pragma once

#include <string_view>

#include "Engine/Object/Asset.h"

namespace Fernhollow::Engine {

class AssetLibrary;

/// Fills an asset from its baked JSON, loading what it refers to from the library.
void ReadAsset(std::string_view json, Asset& asset, AssetLibrary& library);

}  // namespace Fernhollow::Engine
