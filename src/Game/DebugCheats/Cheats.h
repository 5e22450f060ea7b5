#pragma once

#include "Subsystem/DebugWindow/Commands/CommandMethod.h"

namespace Fernhollow {

namespace Engine {
class DiContainer;
}

/// The game's console commands. Each looks up its services when it runs, and fails when this game lacks one.
class Cheats final : public ICommandSet {
public:
    /// The container is only observed, so the cheats lose it with its scene.
    static void Init(DiContainer& container);

    std::vector<CommandMethodAttribute> Commands() const override;
};

}  // namespace Fernhollow
