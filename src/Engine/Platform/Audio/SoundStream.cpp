/*
 * Pulls 16-bit stereo samples out of a sound file on demand, and hands back a full buffer however
 * little the file has left.
 */
#include "Engine/Platform/Audio/SoundStream.h"

namespace Fernhollow::Engine {

std::unique_ptr<SoundStream> SoundStream::Open(const std::filesystem::path& file, bool loop) {
    SF_INFO info{};
    auto stream = std::make_unique<SoundStream>();
    stream->_file.reset(sf_open(file.c_str(), SFM_READ, &info));
    stream->_loop = loop;
    if (!stream->_file || info.samplerate != SampleRate || info.channels != Channels) return nullptr;
    return stream;
}

void SoundStream::Read(std::span<std::int16_t> samples) {
    const auto readSome = [&] {
        const sf_count_t count = sf_read_short(_file.get(), samples.data(), std::ssize(samples));
        samples = samples.subspan(static_cast<size_t>(count));
        return count > 0;
    };
    readSome();
    while (_loop && !samples.empty()) {
        // A rewind that yields no samples ends the loop, or an empty file would keep it turning
        // for ever.
        if (sf_seek(_file.get(), 0, SEEK_SET) != 0 || !readSome()) break;
    }
    std::ranges::fill(samples, 0);
}

}  // namespace Fernhollow::Engine
