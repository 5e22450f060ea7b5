#pragma once

#include <filesystem>

#include "Architecture/Logger/LogTarget.h"
#include "Engine/Object/Event.h"
#include "Engine/System/Files/Descriptor.h"

namespace Fernhollow {

/// Writes to the engine's console, which has a filter of its own.
class LogTargetEngine final : public LogTarget {
public:
    void LogTemp(const std::string& line) override { LogInfo(line); }
    void LogInfo(const std::string& line) override;
    void LogWarning(const std::string& line) override;
    void LogError(const std::string& line) override;
};

/// Writes errors to the standard error stream and everything else to the standard output.
class LogTargetConsole final : public LogTarget {
public:
    void LogTemp(const std::string& line) override { LogInfo(line); }
    void LogInfo(const std::string& line) override;
    void LogWarning(const std::string& line) override { LogInfo(line); }
    void LogError(const std::string& line) override;
};

/// Writes each line straight to a file. One that exists is overwritten from its start, without being cut.
class LogTargetFile final : public LogTarget {
public:
    explicit LogTargetFile(const std::filesystem::path& path);

    void LogTemp(const std::string& line) override { LogInfo(line); }
    void LogInfo(const std::string& line) override;
    void LogWarning(const std::string& line) override { LogInfo(line); }
    void LogError(const std::string& line) override { LogInfo(line); }

private:
    Descriptor _file;
};

/// Turns lines into events: `logAll` first, then that of the line's level.
class LogTargetObservable final : public LogTarget {
public:
    using LineEvent = Event<const std::string&>;

    LineEvent logAll;
    LineEvent logTemp;
    LineEvent logInfo;
    LineEvent logWarning;
    LineEvent logError;

    void LogTemp(const std::string& line) override { Raise(logTemp, line); }
    void LogInfo(const std::string& line) override { Raise(logInfo, line); }
    void LogWarning(const std::string& line) override { Raise(logWarning, line); }
    void LogError(const std::string& line) override { Raise(logError, line); }

private:
    void Raise(const LineEvent& ofLevel, const std::string& line) const;
};

}  // namespace Fernhollow
