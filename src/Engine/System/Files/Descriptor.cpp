/*
 * Ties an open file's number to an object's lifetime and turns failed system calls into
 * exceptions.
 */
#include "Engine/System/Files/Descriptor.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Fernhollow::Engine {

Descriptor::Descriptor(std::filesystem::path file, int flags)
    : _file(std::move(file)), _number(open(_file.c_str(), flags | O_CLOEXEC, 0644)) {
    // A throw here skips the destructor, so a failed open closes nothing.
    Checked(_number);
}

Descriptor::~Descriptor() {
    close(_number);
}

long Descriptor::Checked(long result) const {
    if (result < 0) throw std::system_error(errno, std::generic_category(), _file.string());
    return result;
}

}  // namespace Fernhollow::Engine
