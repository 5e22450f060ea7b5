/*
 * Makes a uniquely named folder and removes it with its contents at the end.
 */
#include "Engine/System/Files/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Fernhollow::Engine {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "fernhollow-XXXXXX";
    // `mkdtemp` writes the real name over the X's in place.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Fernhollow::Engine
