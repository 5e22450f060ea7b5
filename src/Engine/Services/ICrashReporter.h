#pragma once

#include "Engine/Async/Task.h"

namespace Fernhollow::Engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailablePermission, UnavailableOther };

/// Collects the exceptions that nobody handled.
class ICrashReporter : public virtual Object {
public:
    /// Sees to what the reporter needs of the machine. Start it only when that is available.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void Start() = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

}  // namespace Fernhollow::Engine
