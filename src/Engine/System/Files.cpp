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

void Write(const std::filesystem::path& file, std::string_view text) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) text.remove_prefix(out.Checked(write(out.Number(), text.data(), text.size())));
    if (PerRun<Settings>().flushing) out.Checked(fdatasync(out.Number()));
}

}  // namespace

std::string Read(const std::filesystem::path& file) {
    const Descriptor in(file, O_RDONLY);
    std::string text;
    char block[1 << 16];
    while (const long count = in.Checked(read(in.Number(), block, sizeof(block)))) text.append(block, count);
    return text;
}

void WriteAtomically(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path draft = file.string() + ".tmp";
    try {
        Write(draft, text);
        std::filesystem::rename(draft, file);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
}

void SetFlushing(bool flushing) {
    PerRun<Settings>().flushing = flushing;
}

}  // namespace Fernhollow::Engine::Files
