#pragma once

#include "Subsystem/ConfigCommands/Commands/Command.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

/// Runs its commands one after another.
class CommandSequence final : public Command {
public:
    Task<> Execute(Ref<DiContainer> container) override { return ExecuteInTurn(commands, container); }
    void IterateInDepth(const Visitor& handler) override { IterateWith(commands, handler); }

    Commands commands;
};

/// Runs one of its actions, and fails when it has none.
class CommandRandom final : public Command {
public:
    Task<> Execute(Ref<DiContainer> container) override;

    Commands actions;
};

/// Runs its actions one after another, unless it has a condition that is false.
class ConditionCommand final : public Command {
public:
    Task<> Execute(Ref<DiContainer> container) override;
    void IterateInDepth(const Visitor& handler) override { IterateWith(actions, handler); }

    Ref<ConditionBehaviour> condition;
    Commands actions;
};

/// Runs a command, and then calls back.
class CommandWithCallback final : public Command {
public:
    CommandWithCallback(Command& command, std::function<void()> callback)
        : _command(command), _callback(std::move(callback)) {}

    Task<> Execute(Ref<DiContainer> container) override;

private:
    Ref<Command> _command;
    std::function<void()> _callback;
};

}  // namespace Fernhollow
