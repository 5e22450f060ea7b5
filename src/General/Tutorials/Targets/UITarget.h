#pragma once

#include "General/Tutorials/Targets/BaseUITarget.h"

namespace Fernhollow {

/// Makes any object a tutorial target.
class UITarget final : public BaseUITarget {
public:
    SceneObject& GOTarget() const override { return Target ? *Target : GetObject(); }

    /// Its own object unless content names another.
    Weak<SceneObject> Target;
    bool removeOnDisable = false;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Fernhollow
