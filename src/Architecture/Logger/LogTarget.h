#pragma once

#include <string>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Somewhere for the finished lines of `Log` to go.
class LogTarget : public virtual Object {
public:
    virtual void LogTemp(const std::string& line) = 0;
    virtual void LogInfo(const std::string& line) = 0;
    virtual void LogWarning(const std::string& line) = 0;
    virtual void LogError(const std::string& line) = 0;
};

}  // namespace Fernhollow
