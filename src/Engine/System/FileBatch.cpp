#include "Engine/System/FileBatch.h"

#include <sstream>
#include <system_error>

#include "Engine/System/Files.h"

namespace Fernhollow::Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* ListName = "batch.ready";

fs::path DraftOf(const fs::path& file) {
    return file.string() + ".next";
}

bool IsLackOfRoom(std::error_code code) {
    return code == std::errc::no_space_on_device || code == std::errc::file_too_large || code.value() == EDQUOT;
}

}  // namespace

void FileBatch::Recover(const fs::path& folder) {
    std::error_code noFolder;
    if (!fs::exists(folder / ListName, noFolder)) return;

    std::istringstream list(Files::Read(folder / ListName));
    for (std::string name; std::getline(list, name);) {
        const fs::path file = folder / fs::path(name).filename();
        if (fs::exists(DraftOf(file))) fs::rename(DraftOf(file), file);
    }
    fs::remove(folder / ListName);
}

void FileBatch::Add(const std::string& name, std::string_view text) {
    // An old list must be gone before any new draft exists, or it would vouch for a torn one.
    if (_names.empty()) Recover(_folder);
    _names.Remove(name);
    if (fs::is_directory(_folder / name)) {
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), _folder / name);
    }
    try {
        Files::WriteDraft(DraftOf(_folder / name), text);
    } catch (const std::system_error& error) {
        if (IsLackOfRoom(error.code())) _lackOfRoom = error.code();
        throw;
    }
    _names.Add(name);
}

void FileBatch::Commit() {
    if (_names.empty()) return;
    // A nearly full disk takes the small files and refuses the large ones, which would no longer belong together.
    if (_lackOfRoom) throw std::system_error(_lackOfRoom, _folder);
    if (_names.size() == 1) return fs::rename(DraftOf(_folder / _names[0]), _folder / _names[0]);

    std::string list;
    for (const std::string& name : _names) list += name + '\n';
    Files::WriteAtomically(_folder / ListName, list);
    Recover(_folder);
}

}  // namespace Fernhollow::Engine
