/*
 * Holds a clip as stereo frames and masters it in place. Normalize, Trim, FadeOutBy and WrapAt
 * each rewrite the frames, and the first two take their measure of loudness from Peak. Sound files
 * go through Open, which turns a failed open into an exception and returns a handle that closes
 * itself.
 */
#include "tools/bake/Audio/Recording.h"

#include <sndfile.h>

namespace Fernhollow::Bake {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& path, int mode, SF_INFO& info) {
    SoundFile file(sf_open(path.c_str(), mode, &info), &sf_close);
    if (!file) throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), sf_strerror(nullptr)));
    return file;
}

float Level(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

float Peak(std::span<const glm::vec2> frames) {
    float peak = 0;
    for (const glm::vec2& frame : frames) peak = std::max(peak, Level(frame));
    return peak;
}

}  // namespace

size_t Recording::FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

double Recording::LengthOf(const std::filesystem::path& file) {
    SF_INFO info{};
    Open(file, SFM_READ, info);
    return static_cast<double>(info.frames) / info.samplerate;
}

void Recording::Normalize(double peakDecibels) {
    const float peak = Peak(frames);
    // Guards the division below against an empty or silent recording. For -6 decibels and a peak
    // of 0.25 the gain is 0.501 / 0.25, about 2.
    if (peak < 1e-5f) throw std::runtime_error("the notes make no sound");
    const float gain = static_cast<float>(std::pow(10, peakDecibels / 20)) / peak;
    for (glm::vec2& frame : frames) frame *= gain;
}

void Recording::Trim() {
    const float silence = Peak(frames) * 0.004f;
    const auto audible = [silence](glm::vec2 frame) { return Level(frame) > silence; };
    // base() of the reverse iterator is one past the last audible frame. In a silent clip nothing
    // exceeds the threshold of 0, so all frames go.
    frames.erase(std::find_if(frames.rbegin(), frames.rend(), audible).base(), frames.end());
    // A sharp attack can leap past the threshold in one frame. A millisecond before it is kept and faded in, so that
    // the clip starts from silence and not on a step, which would click.
    const size_t ramp = FramesIn(0.001);
    const auto onset = std::ranges::find_if(frames, audible);
    // The minimum keeps the cut from reaching before the first frame when the onset lies within
    // the ramp.
    frames.erase(frames.begin(), onset - std::min(onset - frames.begin(), static_cast<std::ptrdiff_t>(ramp)));
    for (size_t i = 0; i < std::min(ramp, frames.size()); ++i)
        frames[i] *= static_cast<float>(i) / static_cast<float>(ramp);
}

void Recording::FadeOutBy(double seconds) {
    frames.resize(std::min(frames.size(), FramesIn(seconds)));
    const size_t fade = frames.size() / 3;
    // Counts back from the end: the last frame is multiplied by 0, and the factor grows towards 1
    // over the last third of the clip.
    for (size_t i = 0; i < fade; ++i) frames[frames.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Recording::WrapAt(double seconds) {
    const size_t length = FramesIn(seconds);
    // The modulo folds a tail longer than the loop over it several times. The time must come to at
    // least one frame, as length is the divisor. A recording shorter than the loop is padded with
    // silence by the resize.
    for (size_t i = length; i < frames.size(); ++i) frames[i % length] += frames[i];
    frames.resize(length);
}

void Recording::Write(const std::filesystem::path& file) const {
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = 2;
    info.format = file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const SoundFile sound = Open(file, SFM_WRITE, info);
    // The Vorbis encoder keeps a whole write on its stack.
    constexpr size_t Block = 4096;
    for (size_t at = 0; at < frames.size(); at += Block) {
        const auto count = static_cast<sf_count_t>(std::min(Block, frames.size() - at));
        // count is in frames, each a pair of floats, so the array of vec2 serves as interleaved
        // left and right samples.
        if (sf_writef_float(sound.get(), &frames[at].x, count) != count)
            throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), sf_strerror(sound.get())));
    }
}

}  // namespace Fernhollow::Bake
