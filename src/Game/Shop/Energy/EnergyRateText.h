#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {

namespace Engine {
class Label;
}  // namespace Engine

class GameResourcesManager;

/// Says how fast energy comes back on its own. The term's {0} is the amount of each step and {1} the seconds that a
/// step takes, both as the energy's settings have them, so that the text follows a change of pace.
class EnergyRateText final : public Component {
public:
    void Construct(GameResourcesManager& resources) { _resources = resources; }

private:
    friend Description<EnergyRateText>;

    void WhenEnabled() override;

    Term _term;
    /// The label of the same object unless set.
    Weak<Label> _label;
    Weak<GameResourcesManager> _resources;
};

}  // namespace Fernhollow
