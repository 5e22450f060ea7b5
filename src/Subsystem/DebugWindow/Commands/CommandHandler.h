#pragma once

#include "Subsystem/DebugWindow/Commands/CommandMethod.h"

namespace Fernhollow {

struct CommandMethodInfo {
    CommandMethod Method;
    /// "AddExp: Add int experience"
    std::string Description;

    bool IsValid() const { return static_cast<bool>(Method); }
    /// In dictionary order, whatever the case.
    int CompareTo(const CommandMethodInfo& other) const;
};

/// Runs the lines typed into the console, and logs what comes of them. All handlers share one table of commands.
class CommandHandler final : public virtual Object {
public:
    /// Gathers the commands afresh.
    CommandHandler();

    /// The command's word may be in any case. Never throws.
    void ExecuteCommand(const std::string& input) const;

    /// Splits at spaces. What stands in double quotes is one word, even when it is empty or the last quote is missing.
    static std::vector<std::string> Tokenize(std::string_view input);
    static void LogAllCommands();
};

}  // namespace Fernhollow
