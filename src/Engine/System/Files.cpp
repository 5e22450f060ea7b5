/*
 * Reads whole files, and writes them by way of a draft that is renamed over the target only once
 * it is complete. The flushing switch is kept per run and read at each write.
 */
#include "Engine/System/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include "Engine/Object/PerRun.h"
#include "Engine/System/Descriptor.h"

namespace Fernhollow::Engine::Files {
namespace {

struct Settings {
    bool flushing = true;
};

}  // namespace

std::string Read(const std::filesystem::path& file) {
    const Descriptor in(file, O_RDONLY);
    std::string text;
    char block[1 << 16];
    while (const long count = in.Checked(read(in.Number(), block, sizeof(block)))) text.append(block, count);
    return text;
}

void WriteDraft(const std::filesystem::path& draft, std::string_view text) {
    std::filesystem::create_directories(draft.parent_path());
    try {
        const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
        while (!text.empty()) text.remove_prefix(out.Checked(write(out.Number(), text.data(), text.size())));
        // The contents must reach the disk before the rename, or a power cut could leave the new
        // name on missing data.
        if (PerRun<Settings>().flushing) out.Checked(fdatasync(out.Number()));
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
}

void WriteAtomically(const std::filesystem::path& file, std::string_view text) {
    // The draft lies beside its target, as a rename cannot cross file systems.
    const std::filesystem::path draft = file.string() + ".tmp";
    WriteDraft(draft, text);
    std::filesystem::rename(draft, file);
}

void SetFlushing(bool flushing) {
    PerRun<Settings>().flushing = flushing;
}

}  // namespace Fernhollow::Engine::Files
