#pragma once

#include <stdexcept>

namespace Fernhollow::Drive {

/// A command that cannot be done; the message says why.
struct CommandError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A command line or a line of a script that is badly written.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace Fernhollow::Drive
