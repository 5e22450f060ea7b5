#pragma once

#include "Engine/Object/Console.h"
#include "Engine/Services/ICrashReporter.h"

namespace Fernhollow::Engine {

/// Writes each exception that reaches the console to crashes.jsonl, for a player to send in with a report.
class LocalCrashReporter final : public ICrashReporter {
public:
    /// All that it depends on is its folder.
    Task<DependencyStatus> CheckAndFixDependencies() override;
    void Start() override;
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { _fatal = fatal; }

private:
    void Record(const ConsoleLine& line);

    bool _started = false;
    bool _fatal = false;
};

}  // namespace Fernhollow::Engine
