#pragma once

#include <functional>

#include "Engine/Reflection/Value.h"

namespace Fernhollow {

using CommandArguments = std::vector<std::string>;

/// The function behind a console command: a static one that takes nothing, or the words after the command.
class CommandMethod {
public:
    CommandMethod() = default;

    template <class Result, class... Parameters>
    CommandMethod(Result (*function)(Parameters...))
        : _call([function](const CommandArguments& arguments) -> std::optional<Value> {
              const auto call = [&] { return function(static_cast<Parameters>(arguments)...); };
              if constexpr (std::is_void_v<Result>) {
                  call();
                  return std::nullopt;
              } else {
                  return Value(call());
              }
          }) {}

    explicit operator bool() const { return static_cast<bool>(_call); }
    /// Nothing from a function that has no result.
    std::optional<Value> operator()(const CommandArguments& arguments) const { return _call(arguments); }

private:
    std::function<std::optional<Value>(const CommandArguments&)> _call;
};

/// Declares a command to the console.
struct CommandMethodAttribute {
    std::string Command;
    std::string Description;
    CommandMethod Method;
};

/// The console offers the commands of every described class that implements this.
class ICommandSet : public virtual Object {
public:
    virtual std::vector<CommandMethodAttribute> Commands() const = 0;
};

}  // namespace Fernhollow
