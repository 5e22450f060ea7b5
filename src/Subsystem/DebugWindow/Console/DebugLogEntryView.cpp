/*
 * Shows one log entry as a line of text with a mark for its kind. A click copies the entry
 * together with its stack trace, which the line does not show.
 */
#include "Subsystem/DebugWindow/Console/DebugLogEntryView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Device.h"

namespace Fernhollow {

namespace {

constexpr std::string_view TimeFormat = "[HH:mm:ss]";

const char* PrefixOf(LogKind kind) {
    switch (kind) {
        case LogKind::Assert: return R"(<color="red">A</color>:)";
        case LogKind::Warning: return R"(<color="yellow">W</color>:)";
        case LogKind::Message: return "I:";
        // Kinds not named above are marked as errors, in keeping with IsError.
        default: return R"(<color="red">E</color>:)";
    }
}

}  // namespace

void DebugLogEntryView::SetLogEntry(DebugLogEntry entry) {
    LogEntry = std::move(entry);
    // Reads the stored entry, because the parameter has just been moved from.
    Error->SetText(PrefixOf(LogEntry.LogType) + LogEntry.Timestamp.Format(TimeFormat) + LogEntry.LogString);
}

void DebugLogEntryView::HandleClick() const {
    Device::Current().SetClipboard(LogEntry.Timestamp.Format(TimeFormat) + " " + LogEntry.LogString + " " +
                                   LogEntry.StackTrace);
}

DESCRIBE(DebugLogEntryView) {
    type.Field("Error", &DebugLogEntryView::Error);
}

}  // namespace Fernhollow
