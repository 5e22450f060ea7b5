/*
 * Decoding starts in the constructor, each page is handed over at most once, and finishing writes
 * the list for the next start. One list of names records what was started and another what was
 * asked for, and comparing them tells whether the file needs writing. Trouble with the list ends
 * in a warning, so the start goes on without it.
 */
#include "Engine/Render/Device/PageReadAhead.h"

#include <sstream>

#include <fmt/format.h>

#include "Engine/Object/Console.h"
#include "Engine/System/Files/Files.h"

namespace Fernhollow::Engine {
namespace {

/// A start draws a handful; a damaged list must not start a thread for each of its lines.
constexpr size_t MostPages = 16;

/// A name from the list is only trusted to lie within the folder.
bool StaysWithin(const std::filesystem::path& name) {
    const std::filesystem::path normal = name.lexically_normal();
    // Judged on the normalised text alone, without looking at the disk: "a/../b" becomes "b" and
    // passes, while "a/../../b" becomes "../b" and is refused.
    return !normal.empty() && normal.is_relative() && *normal.begin() != "..";
}

}  // namespace

PageReadAhead::PageReadAhead(std::filesystem::path list, std::filesystem::path folder, const Decoder& decode)
    : _list(std::move(list)), _folder(std::move(folder)) {
    try {
        if (_list.empty() || !std::filesystem::exists(_list)) return;
        std::istringstream names(Files::Read(_list));
        // Empty and refused names do not count towards the limit, as only started pages are added
        // to `_read`.
        for (std::string name; std::getline(names, name) && _read.size() < MostPages;) {
            if (!name.empty()) Start(name, decode);
        }
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("The pages of the last start are not read ahead: {}", error.what()));
    }
}

void PageReadAhead::Start(const std::filesystem::path& name, const Decoder& decode) {
    if (!StaysWithin(name)) {
        return Console::Warning(
            fmt::format("The page {} lies outside the content, and is not read ahead", name.string()));
    }
    _read.push_back(name);
    const std::filesystem::path file = _folder / name;
    // `std::async` copies the decoder and the path, so the thread does not depend on the caller's
    // arguments.
    _pending.push_back({file, std::async(std::launch::async, decode, file)});
}

std::optional<Bitmap> PageReadAhead::Take(const std::filesystem::path& file) {
    // Noted before the search, so that a page missing from the old list gets into the next one.
    Note(file);
    const auto ahead = std::ranges::find(_pending, file, &Pending::file);
    if (ahead == _pending.end()) return std::nullopt;
    // Taken off the list before waiting, so if decoding threw, asking again finds nothing here and
    // the caller can load the page itself.
    std::future<Bitmap> bitmap = std::move(ahead->bitmap);
    _pending.erase(ahead);
    return bitmap.get();
}

void PageReadAhead::Note(const std::filesystem::path& file) {
    if (_isFinished) return;
    // Without a relative path between the two this is empty, which `StaysWithin` refuses.
    const std::filesystem::path name = file.lexically_relative(_folder);
    if (StaysWithin(name) && std::ranges::find(_noted, name) == _noted.end()) _noted.push_back(name);
}

void PageReadAhead::Finish() {
    if (std::exchange(_isFinished, true)) return;
    // The destructor of a future from `std::async` waits for its thread, so this blocks until
    // pages nobody took are decoded.
    _pending.clear();
    // Order counts: the same pages asked for in another order are written again.
    if (_list.empty() || _noted == _read) return;
    try {
        Files::WriteAtomically(_list, Listed());
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("The pages of this start are not kept for the next: {}", error.what()));
    }
}

std::string PageReadAhead::Listed() const {
    std::string text;
    for (const std::filesystem::path& name : _noted) text += name.string() + '\n';
    return text;
}

}  // namespace Fernhollow::Engine
