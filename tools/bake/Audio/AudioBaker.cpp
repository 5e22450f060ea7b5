/*
 * Walks the note lists under audio, renders each into one or several sound files and gathers a
 * line for each clip into the pack. A clip is looked up in the cache by a hash of its notes,
 * transposition and render version, performed only if it is absent, and then copied to the output
 * folder. The pack is written last, after the sound files it names, and the first error stops the
 * bake.
 */
#include "tools/bake/Audio/AudioBaker.h"

#include <fstream>

#include <unistd.h>

#include "tools/bake/Audio/Performance.h"

namespace Fernhollow::Bake {
namespace {

namespace fs = std::filesystem;

/// Part of every cache key: raise it when the same notes should come out differently.
constexpr int RenderVersion = 2;

std::vector<fs::path> NoteListsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // A source without this folder gives an empty pack, not an error.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".notes") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the pack the same from run to run.
    std::ranges::sort(files);
    return files;
}

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

AudioBaker::AudioBaker(fs::path sourceRoot, fs::path outFolder, fs::path cacheFolder)
    : _sourceRoot(std::move(sourceRoot)), _outFolder(std::move(outFolder)), _cacheFolder(std::move(cacheFolder)) {}

void AudioBaker::Bake() const {
    fs::create_directories(_outFolder);
    fs::create_directories(_cacheFolder);
    std::string pack;
    for (const fs::path& source : NoteListsIn(_sourceRoot / "audio")) {
        try {
            pack += BakeNoteList(source);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
        }
    }
    const fs::path file = _outFolder / "audio.pack";
    // Flushing inside the condition makes a failed write show in the stream's state.
    if (!(std::ofstream(file) << pack << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::string AudioBaker::BakeNoteList(const fs::path& source) const {
    const std::string id = source.lexically_relative(_sourceRoot).replace_extension().generic_string();
    // These characters would break the tab-separated line or the quoted file name.
    if (id.find_first_of("\"\\\t\n") != std::string::npos) throw std::runtime_error("the name cannot be an asset key");
    const std::string text = ReadText(source);
    const Score score = Score::Parse(text);
    if (score.variants.empty()) return BakeClip(source, id, text, score, 0);

    std::string lines;
    // Variants count from 1: transpositions 0 and 2 of audio/owl become audio/owl-1 and
    // audio/owl-2.
    for (size_t i = 0; i < score.variants.size(); ++i)
        lines += BakeClip(source, fmt::format("{}-{}", id, i + 1), text, score, score.variants[i]);
    return lines;
}

std::string AudioBaker::BakeClip(const fs::path& source, const std::string& id, const std::string& text,
                                 const Score& score, int transpose) const {
    const char* extension = score.loop ? ".ogg" : ".wav";
    const size_t hash = std::hash<std::string>()(fmt::format("{} {} {}", RenderVersion, transpose, text));
    const fs::path cached = _cacheFolder / fmt::format("{:016x}{}", hash, extension);
    if (!fs::exists(cached)) {
        // Several builds may share the cache, so a file appears in it whole or not at all.
        const fs::path unfinished = _cacheFolder / fmt::format("unfinished-{}{}", getpid(), extension);
        // Clips are baked one after another, so the process id is enough to keep the name apart.
        Perform(score, transpose).Write(unfinished);
        fs::rename(unfinished, cached);
    }

    const std::string file = id + extension;
    fs::create_directories((_outFolder / file).parent_path());
    fs::copy_file(cached, _outFolder / file, fs::copy_options::overwrite_existing);
    // The length is read from the cached file, so it is known even when nothing was performed.
    return fmt::format("{}\tAudioClip\t{}\t{{\"file\":\"{}\",\"length\":{:.4f}{}}}\n", id,
                       source.lexically_relative(_sourceRoot.parent_path()).generic_string(), file,
                       Recording::LengthOf(cached), score.loop ? ",\"streamed\":true" : "");
}

}  // namespace Fernhollow::Bake
