/*
 * Shows the log and sends typed commands to the debug window. New entries wait in a queue, which
 * LateUpdate empties by making a line for each. Both the queue and the lines shown are held to the
 * window's MaxLogsCount, and the oldest go first.
 */
#include "Subsystem/DebugWindow/Console/ConsoleTab.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Subsystem/DebugWindow/WindowDebug.h"

namespace Fernhollow {

void ConsoleTab::Construct(WindowDebug& debugWindow) {
    _debugWindow = debugWindow;
}

void ConsoleTab::AddNewLogEntry(const DebugLogEntry& entry) {
    _queueLogEntry.push_back(entry);
    if (CountOf(_queueLogEntry) > _debugWindow->MaxLogsCount) _queueLogEntry.pop_front();
}

void ConsoleTab::HandleClearLogs() {
    SetErrorCount(0);
    _queueLogEntry.clear();
    _logEntries.clear();
    // The window's log goes too, since a tab started later would fill its queue from it again.
    _debugWindow->ClearLogs();
    for (const auto& line : LogContent->Children()) line->Destroy();
}

void ConsoleTab::HandleEnterCommand() {
    // The command reads the field's text, so the field is emptied only afterwards.
    _debugWindow->ExecuteCommand(Command->Text());
    Command->SetText("");
}

void ConsoleTab::WhenStarted() {
    // Replaces whatever is queued with the window's entries, so lines logged before the tab
    // existed are shown as well.
    _queueLogEntry = _debugWindow->LogEntries();
    _clearButton->OnClick.Add(this, &ConsoleTab::HandleClearLogs);
    Command->OnSubmit.Add(this, [this](const std::string&) { HandleEnterCommand(); });
}

void ConsoleTab::LateUpdate() {
    if (_queueLogEntry.empty()) return;
    // Drawing a line may log another, which has to wait for the next frame.
    for (const DebugLogEntry& entry : std::exchange(_queueLogEntry, {})) AddLine(entry);
}

void ConsoleTab::AddLine(const DebugLogEntry& entry) {
    DebugLogEntryView& line = Instantiate(*DebugLogEntryViewTemplate, LogContent);
    line.SetLogEntry(entry);
    _logEntries.emplace_back(line);
    // Counts the errors drawn since the last clearing, so the count stays when an old error line
    // is removed below.
    if (entry.IsError()) SetErrorCount(_errorCount + 1);
    // With a limit of 100, the 101st line gets past this check and the first one is destroyed.
    if (CountOf(_logEntries) <= _debugWindow->MaxLogsCount) return;
    _logEntries.front()->GetObject().Destroy();
    _logEntries.pop_front();
}

void ConsoleTab::SetErrorCount(int count) {
    _errorCount = count;
    ErrorCount->SetText(std::to_string(count));
}

DESCRIBE(ConsoleTab) {
    type.Field("ErrorCount", &ConsoleTab::ErrorCount)
        .Field("Command", &ConsoleTab::Command)
        .Field("DebugLogEntryViewTemplate", &ConsoleTab::DebugLogEntryViewTemplate)
        .Field("LogContent", &ConsoleTab::LogContent)
        .Field("_clearButton", &ConsoleTab::_clearButton);
}

}  // namespace Fernhollow
