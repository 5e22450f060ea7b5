#pragma once

#include <vector>

#include "Engine/Object/Ref.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}  // namespace Engine

/// Parts of a view that are switched off for a while, and on again afterwards. A part that was off already, for
/// reasons of its own, is left alone and stays off.
class PutAwayParts {
public:
    void PutAway(SceneObject* part);
    /// Switches on again what `PutAway` switched off.
    void BringBack();

private:
    std::vector<Weak<SceneObject>> _parts;
};

}  // namespace Fernhollow
