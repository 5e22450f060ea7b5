#pragma once

#include "Engine/Object/Asset.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

/// The base of a module's settings. The game has one asset of each such class, listed in `AssetsSettings`.
class ModuleSettings : public Asset {};

}  // namespace Fernhollow
