/*
 * Passes finished log lines on to the engine's console, the standard streams, a file or event
 * listeners.
 */
#include "Architecture/Logger/LogTargets.h"

#include <cstdio>

#include <fcntl.h>

#include "Engine/Object/Console.h"

namespace Fernhollow {

void LogTargetEngine::LogInfo(const std::string& line) {
    Console::Message(line);
}

void LogTargetEngine::LogWarning(const std::string& line) {
    Console::Warning(line);
}

void LogTargetEngine::LogError(const std::string& line) {
    Console::Error(line);
}

void LogTargetConsole::LogInfo(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
}

void LogTargetConsole::LogError(const std::string& line) {
    // Standard error is unbuffered while a redirected standard output is buffered, so errors can
    // show up ahead of earlier lines.
    std::fprintf(stderr, "%s\n", line.c_str());
}

LogTargetFile::LogTargetFile(const std::filesystem::path& path) : _file(path, O_WRONLY | O_CREAT) {}

void LogTargetFile::LogInfo(const std::string& line) {
    // `dprintf` goes straight to the descriptor, so no line is left waiting in a stdio buffer.
    _file.Checked(dprintf(_file.Number(), "%s\n", line.c_str()));
}

void LogTargetObservable::Raise(const LineEvent& ofLevel, const std::string& line) const {
    logAll(line);
    ofLevel(line);
}

}  // namespace Fernhollow
