#pragma once

#include <string>

namespace Fernhollow::WindowProbe {

/// Makes the benchmark program a probe: a process of its own that opens a real window and reports on it.
constexpr const char* Option = "--window-probe";
/// Starts the lines with its figures, which share the output with the log.
constexpr char Mark = '=';

/// Opens an "empty" window or the "game". Once the first playable frame has been shown it prints a line with the
/// resident megabytes. The game is then minimised, and prints the percentage of a core that it uses.
int Run(const std::string& kind);

}  // namespace Fernhollow::WindowProbe
