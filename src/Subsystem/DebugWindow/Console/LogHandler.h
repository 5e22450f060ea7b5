#pragma once

#include <deque>
#include <functional>

#include "Engine/Object/Console.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/System/Time/DateTime.h"

namespace Fernhollow {

struct DebugLogEntry {
    /// In local time.
    DateTime Timestamp;
    std::string LogString;
    std::string StackTrace;
    LogKind LogType = LogKind::Message;

    bool IsError() const { return LogType != LogKind::Warning && LogType != LogKind::Message; }
};

/// Keeps the latest lines of the engine's log, and passes each one on as it comes.
class LogHandler final : public IDisposable {
public:
    using Callback = std::function<void(const DebugLogEntry&)>;

    LogHandler(int maxLogsCount, Callback logRecived);

    void ClearLogs() { LogEntries.clear(); }
    void Dispose() override;

    /// The oldest first.
    std::deque<DebugLogEntry> LogEntries;

private:
    void LogMessageReceived(const ConsoleLine& line);

    int _maxLogsCount;
    Callback _logRecived;
};

}  // namespace Fernhollow
