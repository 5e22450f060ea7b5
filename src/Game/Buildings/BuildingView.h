#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

/// The root of a building's look at one level.
class BuildingView final : public Component {
public:
    /// Where the building's window goes for this look; may be left out.
    Weak<SceneObject> UIMountPoint;
};

}  // namespace Fernhollow
