#pragma once

#include <filesystem>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// An open file of the operating system, closed when this goes.
class Descriptor {
public:
    /// Throws when the file cannot be opened.
    Descriptor(std::filesystem::path file, int flags);
    Descriptor(const Descriptor&) = delete;
    ~Descriptor();

    int Number() const { return _number; }

    /// Passes a system call's result on, or throws its error with the file's name.
    long Checked(long result) const;

private:
    std::filesystem::path _file;
    int _number;
};

}  // namespace Fernhollow::Engine
