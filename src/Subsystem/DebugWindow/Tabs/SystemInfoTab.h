#pragma once

#include "Subsystem/DebugWindow/WindowDebug.h"

namespace Fernhollow {

/// The machine's figures, and the memory in use, which is read again every second.
class SystemInfoTab final : public BaseDebugTab {
public:
    /// "1023 B", "1.5 KB"
    static std::string BytesToHumanReadeble(int64_t bytes);

    void Construct(WindowDebug& debugWindow) { _debugWindow = debugWindow; }

    std::string Name() const override { return "SysInfo"; }

    Weak<SceneObject> GroupForNames;
    Weak<SceneObject> GroupForValues;

private:
    void WhenStarted() override;
    void UpdateEverySecond() override;
    /// Adds a row, and gives the label of its value.
    Label& CreateInfo(const std::string& name, const std::string& value = {});

    Weak<Label> _totalAllocated;
    Weak<Label> _totalReserved;
    Weak<Label> _totalUnusedReserved;
    Weak<Label> _scriptHeapSize;
    Weak<Label> _scriptUsedSize;
    Weak<Label> _tempAllocator;
    Weak<WindowDebug> _debugWindow;
};

}  // namespace Fernhollow
