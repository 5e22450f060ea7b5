/*
 * Opens the folder and holds a lock on it for as long as the descriptor lives.
 */
#include "Engine/System/Files/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

#include "Engine/Object/Guarded.h"

namespace Fernhollow::Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    Guarded([&] {
        std::filesystem::create_directories(folder);
        _folder.emplace(folder, O_RDONLY | O_DIRECTORY);
        // The call does not wait; any failure other than `EWOULDBLOCK` leaves the folder counted
        // as free.
        _heldByAnother = flock(_folder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    });
}

}  // namespace Fernhollow::Engine
