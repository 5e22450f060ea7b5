#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include <sndfile.h>

namespace Fernhollow::Engine {

/// Decodes a long sound file piece by piece while it plays.
class SoundStream {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    /// None when the file cannot be read or is not in the format above.
    static std::unique_ptr<SoundStream> Open(const std::filesystem::path& file, bool loop);

    /// Fills the whole buffer: past the end with the start again, or with silence when it does not loop.
    void Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, &sf_close};
    bool _loop = false;
};

}  // namespace Fernhollow::Engine
