#pragma once

#include <string>

#include "Subsystem/ConfigCommands/Commands/Command.h"

namespace Fernhollow {

/// Sets a global flag.
class CommandSetGlobalFlag final : public Command {
public:
    Task<> Execute(Ref<DiContainer> container) override;

    std::string flag;
    bool value = false;
};

}  // namespace Fernhollow
