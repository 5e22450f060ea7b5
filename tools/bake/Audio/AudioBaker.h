// Turns the note lists of a content folder into sound files and the pack that lists them.
#pragma once

#include <filesystem>
#include <string>

namespace Fernhollow::Bake {

struct Score;

class AudioBaker {
public:
    /// Renders are kept in the cache folder by their content, so only changed note lists are played again.
    AudioBaker(std::filesystem::path sourceRoot, std::filesystem::path outFolder, std::filesystem::path cacheFolder);

    /// Throws an error that names the note list.
    void Bake() const;

private:
    /// These return lines of the pack.
    std::string BakeNoteList(const std::filesystem::path& source) const;
    std::string BakeClip(const std::filesystem::path& source, const std::string& id, const std::string& text,
                         const Score& score, int transpose) const;

    std::filesystem::path _sourceRoot;
    std::filesystem::path _outFolder;
    std::filesystem::path _cacheFolder;
};

}  // namespace Fernhollow::Bake
