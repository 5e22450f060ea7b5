#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedSet.h"

namespace Fernhollow::Engine {

/// Replaces several files of one folder as a whole: after a kill at any moment, `Recover` leaves all of them old or
/// all of them new. Without that, a price could be saved and its goods not.
///
/// Each text goes to a draft first. A list of the drafts is the point of no return; renaming them can be finished
/// later.
class FileBatch {
public:
    /// Finishes a batch that was cut short after its point of no return. Call it before reading the folder.
    static void Recover(const std::filesystem::path& folder);

    explicit FileBatch(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// A failure throws, and leaves that file out of the batch. If it was for lack of room, `Commit` fails too.
    void Add(const std::string& name, std::string_view text);
    void Commit();

private:
    std::filesystem::path _folder;
    OrderedSet<std::string> _names;
    std::error_code _lackOfRoom;
};

}  // namespace Fernhollow::Engine
