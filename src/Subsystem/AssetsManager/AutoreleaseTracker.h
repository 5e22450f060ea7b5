#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

/// Tells when its instance is destroyed, so that the instance's template can be released.
class AutoreleaseTracker final : public Component {
public:
    Event<AutoreleaseTracker&> OnDestroyed;

private:
    void WhenDestroyed() override;
};

}  // namespace Fernhollow
