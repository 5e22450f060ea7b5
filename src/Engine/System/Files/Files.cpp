/*
 * Reads whole files and replaces them through drafts, reusing a draft's existing file where it
 * can. `OpenDraft` opens without emptying, `WriteDraft` writes from the start and then cuts the
 * file to length, and `WriteAtomically` renames the result over the target.
 */
#include "Engine/System/Files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Object/PerRun.h"
#include "Engine/System/Files/Descriptor.h"

namespace Fernhollow::Engine::Files {
namespace {

struct Settings {
    bool flushing = true;
};

/// An old draft is written over rather than made anew, which is cheaper for the disk. One that shares its contents
/// with another name, such as a backup, is left to that name.
Descriptor OpenDraft(const std::filesystem::path& draft) {
    // Writing in place would change the contents under the other names too; unlinking drops only
    // this name.
    if (struct stat status{}; stat(draft.c_str(), &status) == 0 && status.st_nlink > 1) unlink(draft.c_str());
    try {
        return Descriptor(draft, O_WRONLY | O_CREAT);
    } catch (const std::system_error& error) {
        // Only a missing folder is worth a second try, so the usual write skips creating folders.
        if (error.code() != std::errc::no_such_file_or_directory) throw;
    }
    std::filesystem::create_directories(draft.parent_path());
    return Descriptor(draft, O_WRONLY | O_CREAT);
}

}  // namespace

std::string Read(const std::filesystem::path& file) {
    const Descriptor in(file, O_RDONLY);
    std::string text;
    char block[1 << 16];
    while (const long count = in.Checked(read(in.Number(), block, sizeof(block)))) text.append(block, count);
    return text;
}

void WriteDraft(const std::filesystem::path& draft, std::string_view text) {
    try {
        const Descriptor out = OpenDraft(draft);
        // Taken now because the loop below eats `text` down to nothing.
        const auto size = static_cast<off_t>(text.size());
        while (!text.empty()) text.remove_prefix(out.Checked(write(out.Number(), text.data(), text.size())));
        // Without this, 60 bytes over an old draft of 100 would keep the last 40 old ones.
        out.Checked(ftruncate(out.Number(), size));
        if (PerRun<Settings>().flushing) out.Checked(fdatasync(out.Number()));
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
}

void WriteAtomically(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path draft = file.string() + ".tmp";
    WriteDraft(draft, text);
    std::filesystem::rename(draft, file);
}

void SetFlushing(bool flushing) {
    PerRun<Settings>().flushing = flushing;
}

}  // namespace Fernhollow::Engine::Files
