/*
 * Listens to the console from construction until Dispose. Each line is stamped with the local time
 * and stored, and the oldest are dropped before the callback runs.
 */
#include "Subsystem/DebugWindow/Console/LogHandler.h"

#include "Engine/Object/Lists.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow {

LogHandler::LogHandler(int maxLogsCount, Callback logRecived)
    : _maxLogsCount(std::max(maxLogsCount, 0)), _logRecived(std::move(logRecived)) {
    Console::OnLine().Add(this, &LogHandler::LogMessageReceived);
}

void LogHandler::Dispose() {
    Console::OnLine().Remove(this, &LogHandler::LogMessageReceived);
    _logRecived = nullptr;
}

void LogHandler::LogMessageReceived(const ConsoleLine& line) {
    const DebugLogEntry entry{.Timestamp = Clock::LocalNow(), .LogString = line.text, .LogType = line.kind};
    LogEntries.push_back(entry);
    while (CountOf(LogEntries) > _maxLogsCount) LogEntries.pop_front();
    // Calls a copy, so a callback that leads to Dispose does not destroy the function being run.
    if (const Callback callback = _logRecived) callback(entry);
}

}  // namespace Fernhollow
