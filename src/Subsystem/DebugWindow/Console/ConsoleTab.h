#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/TextField.h"
#include "Subsystem/DebugWindow/BaseDebugTab.h"
#include "Subsystem/DebugWindow/Console/DebugLogEntryView.h"

namespace Fernhollow {

class WindowDebug;

/// The log, and a line to type commands into.
class ConsoleTab final : public BaseDebugTab {
public:
    void Construct(WindowDebug& debugWindow);

    std::string Name() const override { return "Console"; }
    /// It is drawn late in the frame, or when the tab is next seen.
    void AddNewLogEntry(const DebugLogEntry& entry);
    void HandleClearLogs();
    void HandleEnterCommand();

private:
    friend Description<ConsoleTab>;

    void WhenStarted() override;
    void LateUpdate() override;
    void AddLine(const DebugLogEntry& entry);
    void SetErrorCount(int count);

    Weak<Label> ErrorCount;
    Weak<TextField> Command;
    Ref<DebugLogEntryView> DebugLogEntryViewTemplate;
    Weak<SceneObject> LogContent;
    Weak<Button> _clearButton;

    std::deque<DebugLogEntry> _queueLogEntry;
    std::deque<Weak<DebugLogEntryView>> _logEntries;
    int _errorCount = 0;
    Weak<WindowDebug> _debugWindow;
};

}  // namespace Fernhollow
