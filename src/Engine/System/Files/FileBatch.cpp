#include "Engine/System/Files/FileBatch.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>

#include "Engine/Object/Console.h"
#include "Engine/System/Files/Files.h"

namespace Fernhollow::Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* ListName = "batch.ready";
constexpr const char* ListDraftName = "batch.next";

fs::path DraftOf(const fs::path& file) {
    return file.string() + ".next";
}

bool IsLackOfRoom(std::error_code code) {
    return code == std::errc::no_space_on_device || code == std::errc::file_too_large || code.value() == EDQUOT;
}

/// Tells the text of a batch from any other. It is the same in every build, as a list may outlive the program that
/// wrote it.
uint64_t Fingerprint(std::string_view text) {
    constexpr uint64_t Factor = 0x9E3779B97F4A7C15;
    uint64_t hash = text.size() * Factor;
    const auto mix = [&](uint64_t word) {
        hash = (hash ^ word) * Factor;
        hash ^= hash >> 29;
    };
    for (; text.size() >= sizeof(uint64_t); text.remove_prefix(sizeof(uint64_t))) {
        uint64_t word;
        std::memcpy(&word, text.data(), sizeof word);
        mix(word);
    }
    for (const char c : text) mix(static_cast<unsigned char>(c));
    return hash;
}

std::optional<uint64_t> FingerprintOfFile(const fs::path& file) {
    std::error_code missing;
    if (!fs::exists(file, missing)) return std::nullopt;
    return Fingerprint(Files::Read(file));
}

/// Puts the draft in the file's place, and the old file in the draft's.
void Replace(const fs::path& draft, const fs::path& file) {
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) return;
    // There is no file yet, or the file system cannot trade places.
    fs::rename(draft, file);
}

/// A line of a list that has no fingerprint comes from an older program, which renamed its drafts.
void RecoverFile(const fs::path& folder, const std::string& line) {
    const size_t tab = line.find('\t');
    const fs::path file = folder / fs::path(line.substr(0, tab)).filename();
    if (tab == std::string::npos) {
        if (fs::exists(DraftOf(file))) fs::rename(DraftOf(file), file);
        return;
    }
    uint64_t expected = 0;
    std::from_chars(line.data() + tab + 1, line.data() + line.size(), expected, 16);
    if (FingerprintOfFile(file) == expected) return;
    if (FingerprintOfFile(DraftOf(file)) == expected) return Replace(DraftOf(file), file);
    Console::Warning(fmt::format("{} keeps its old text: the new one never reached the disk", file.string()));
}

}  // namespace

void FileBatch::Recover(const fs::path& folder) {
    std::error_code noFolder;
    if (!fs::exists(folder / ListName, noFolder)) return;

    std::istringstream list(Files::Read(folder / ListName));
    for (std::string line; std::getline(list, line);) RecoverFile(folder, line);
    fs::rename(folder / ListName, folder / ListDraftName);
}

void FileBatch::Add(const std::string& name, std::string_view text) {
    // An old list must be gone before any new draft exists, or it would vouch for a torn one.
    if (_fingerprints.empty()) Recover(_folder);
    _fingerprints.Remove(name);
    // Traded places with the draft, a folder would be filled in as if it were the file.
    if (fs::is_directory(_folder / name)) {
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), _folder / name);
    }
    try {
        Files::WriteDraft(DraftOf(_folder / name), text);
    } catch (const std::system_error& error) {
        if (IsLackOfRoom(error.code())) _lackOfRoom = error.code();
        throw;
    }
    _fingerprints.Add(name, Fingerprint(text));
}

void FileBatch::Commit() {
    if (_fingerprints.empty()) return;
    // A nearly full disk takes the small files and refuses the large ones, which would no longer belong together.
    if (_lackOfRoom) throw std::system_error(_lackOfRoom, _folder);
    if (_fingerprints.size() == 1)
        return Replace(DraftOf(_folder / _fingerprints.begin()->first), _folder / _fingerprints.begin()->first);

    std::string list;
    for (const auto& [name, fingerprint] : _fingerprints) list += fmt::format("{}\t{:x}\n", name, fingerprint);
    Files::WriteDraft(_folder / ListDraftName, list);
    fs::rename(_folder / ListDraftName, _folder / ListName);
    for (const auto& [name, fingerprint] : _fingerprints) Replace(DraftOf(_folder / name), _folder / name);
    fs::rename(_folder / ListName, _folder / ListDraftName);
}

}  // namespace Fernhollow::Engine
