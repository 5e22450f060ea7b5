#pragma once

#include <string>
#include <string_view>

#include "Engine/Object/Event.h"

namespace Fernhollow::Engine {

enum class LogKind { Error, Assert, Warning, Message, Exception };

struct ConsoleLine {
    LogKind kind;
    std::string text;

    bool IsError() const { return IsError(kind); }
    static bool IsError(LogKind kind) { return kind != LogKind::Warning && kind != LogKind::Message; }
};

/// The engine's own log, on the standard error stream. The game's `Log` writes to it too.
namespace Console {

void Write(LogKind kind, std::string_view text);
void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// With `false`, plain messages are dropped and only warnings and errors pass.
void SetVerbose(bool verbose);
bool IsVerbose();

/// With `false`, lines reach the listeners but are not printed.
void SetPrinting(bool printing);

/// Raised for each line that passes the filter. What a listener itself logs is only printed.
Event<const ConsoleLine&>& OnLine();

/// The error lines and caught exceptions of this run.
int ErrorCount();

}  // namespace Console
}  // namespace Fernhollow::Engine
