#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow::Engine {

/// Replaces several files of one folder as a whole: after a kill at any moment, `Recover` leaves all of them old or
/// all of them new. Without that, a price could be saved and its goods not.
///
/// Each text goes to a draft first. A list of the drafts, with a fingerprint of each text, is the point of no return;
/// putting them in place can be finished later. A draft and its file trade places, so the old file stays behind as
/// the next draft and is overwritten then: the disk neither makes nor frees a file in a pass, which on a journalling
/// file system costs far more than the writing.
class FileBatch {
public:
    /// Finishes a batch that was cut short after its point of no return. Call it before reading the folder.
    static void Recover(const std::filesystem::path& folder);

    /// The folder is not copied, so that a batch with nothing to write costs nothing: it has to outlive the batch.
    explicit FileBatch(const std::filesystem::path& folder) : _folder(folder) {}

    /// A failure throws, and leaves that file out of the batch. If it was for lack of room, `Commit` fails too.
    void Add(const std::string& name, std::string_view text);
    void Commit();

private:
    const std::filesystem::path& _folder;
    OrderedMap<std::string, uint64_t> _fingerprints;
    std::error_code _lackOfRoom;
};

}  // namespace Fernhollow::Engine
