#pragma once

#include <filesystem>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// A fresh, empty folder that is deleted with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Fernhollow::Engine
