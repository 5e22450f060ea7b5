// Listens, in numbers, to the sounds that the build has baked for the game.

#include <fstream>
#include <regex>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "Engine/Platform/Audio/SoundStream.h"
#include "Engine/System/Application.h"

namespace Fernhollow::Bake {
namespace {

namespace fs = std::filesystem;

// One decoded sound. A frame holds one sample for each channel, so frame numbers have to be
// multiplied by the channel count to index the samples.
struct Clip {
    std::string key;
    fs::path file;
    bool streamed = false;
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // Interleaved.

    // A clip that has not been read has zero channels, and the maximum keeps that from dividing by
    // zero.
    size_t Frames() const { return samples.size() / std::max(channels, 1); }
    // The loudest channel decides, so a sound on one side counts in full. The frame must be below
    // Frames(), as nothing checks it here.
    float LevelAt(size_t frame) const {
        float level = 0;
        for (int channel = 0; channel < channels; ++channel)
            level = std::max(level, std::abs(samples[frame * channels + channel]));
        return level;
    }
    float Peak() const {
        float peak = 0;
        for (float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }
    double Milliseconds(size_t frames) const { return 1000.0 * static_cast<double>(frames) / sampleRate; }
    // Gives Frames() when no frame is above the level, so the result is not always a valid index.
    size_t FirstFrameAbove(float level) const {
        size_t frame = 0;
        while (frame < Frames() && LevelAt(frame) <= level) ++frame;
        return frame;
    }
    /// The RMS of the loudest 50 ms, in decibels: how loud the sound is felt at its strongest.
    double LoudestDecibels() const {
        // A twentieth of a second, counted in samples over the channels together: 2400 frames or
        // 4800 samples for stereo at 48000 Hz. A shorter clip is measured as a whole.
        const size_t window = std::min(samples.size(), static_cast<size_t>(sampleRate / 20 * channels));
        double sum = 0;
        double loudest = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            sum += samples[i] * samples[i];
            // Dropping the sample that leaves the window keeps a running sum, so the cost does not
            // grow with the window's length. Until the window is full the sum covers fewer
            // samples.
            if (i >= window) sum -= samples[i - window] * samples[i - window];
            loudest = std::max(loudest, sum);
        }
        // The factor is 10 because the mean is of squares; Decibels takes an amplitude and so
        // needs 20.
        return 10 * std::log10(loudest / static_cast<double>(window));
    }
};

double Decibels(float level) {
    return 20 * std::log10(level);
}

Clip Read(std::string key, fs::path file, bool streamed) {
    Clip clip{std::move(key), std::move(file), streamed};
    SF_INFO info{};
    // The deleter closes the file on every way out, including a throw while the samples are
    // allocated.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(clip.file.c_str(), SFM_READ, &info), &sf_close);
    if (!sound) throw std::runtime_error("cannot read " + clip.file.string());
    clip.sampleRate = info.samplerate;
    clip.channels = info.channels;
    clip.samples.resize(static_cast<size_t>(info.frames * info.channels));
    // This call counts in frames and not in samples, which is why the buffer was sized by frames
    // times channels.
    sf_readf_float(sound.get(), clip.samples.data(), info.frames);
    return clip;
}

/// Every clip that the pack lists, as the player would find it.
const std::vector<Clip>& BakedClips() {
    // The clips are decoded once, at the first call, and the tests then share them.
    static const std::vector<Clip> clips = [] {
        const fs::path folder = Engine::Application::ProgramFolder() / "content";
        std::ifstream pack(folder / "audio.pack");
        // Captures the key and the file name, which has to be the first field of the JSON. Lines
        // of another form are passed over in silence.
        const std::regex line(R"re(^([^\t]+)\tAudioClip\t[^\t]+\t\{"file":"([^"]+)".*$)re");
        std::vector<Clip> found;
        std::smatch match;
        for (std::string text; std::getline(pack, text);)
            if (std::regex_match(text, match, line))
                found.push_back(Read(match[1], folder / match[2].str(), text.find(R"("streamed":true)") != text.npos));
        return found;
    }();
    return clips;
}

TEST(BakedSounds, ThePlayerCanPlayEveryClip) {
    // A missing pack file gives an empty list, on which the loop below would pass without checking
    // anything.
    ASSERT_GT(BakedClips().size(), 10u);
    for (const Clip& clip : BakedClips()) {
        EXPECT_EQ(clip.sampleRate, Engine::SoundStream::SampleRate) << clip.key;
        EXPECT_EQ(clip.channels, Engine::SoundStream::Channels) << clip.key;
        if (clip.streamed) EXPECT_TRUE(Engine::SoundStream::Open(clip.file, true)) << clip.key;
    }
}

// A clip leaves room for others that play with it, starts at once and without a click, and ends faded.
TEST(BakedSounds, EveryClipHasHeadroomAndCleanEdges) {
    for (const Clip& clip : BakedClips()) {
        const float peak = clip.Peak();
        EXPECT_LT(Decibels(peak), -6) << clip.key;
        // A hundredth of the peak is 40 dB below it and a tenth is 20 dB below, so a sound must be
        // faintly there within 5 ms and clearly there within 30.
        EXPECT_LT(clip.Milliseconds(clip.FirstFrameAbove(peak / 100)), 5) << clip.key;
        EXPECT_LT(clip.Milliseconds(clip.FirstFrameAbove(peak / 10)), 30) << clip.key;
        EXPECT_LT(clip.LevelAt(0), peak / 100) << clip.key;
        // Streamed clips are left out because they loop and must not fade; the test of the seam
        // looks at their ends instead.
        if (!clip.streamed) EXPECT_LE(clip.LevelAt(clip.Frames() - 1), peak / 100) << clip.key;
    }
}

TEST(BakedSounds, TheMusicLoopsWithoutAJumpAtTheSeam) {
    for (const Clip& clip : BakedClips()) {
        if (!clip.streamed) continue;
        for (int channel = 0; channel < clip.channels; ++channel) {
            const auto sample = [&](size_t frame) { return clip.samples[frame * clip.channels + channel]; };
            // The largest step inside the music sets the scale, so the limit at the seam suits
            // both soft and bright tunes.
            float largestStep = 0;
            for (size_t frame = 1; frame < clip.Frames(); ++frame)
                largestStep = std::max(largestStep, std::abs(sample(frame) - sample(frame - 1)));
            EXPECT_LT(std::abs(sample(0) - sample(clip.Frames() - 1)), largestStep / 4) << clip.key;
        }
    }
}

// Effects are balanced against each other, and the music lies under all of them.
TEST(BakedSounds, EffectsAreAlikeInLoudnessAndTheMusicIsQuieter) {
    std::vector<std::pair<double, std::string>> effects;
    double loudestMusic = -100;
    for (const Clip& clip : BakedClips()) {
        if (clip.streamed)
            loudestMusic = std::max(loudestMusic, clip.LoudestDecibels());
        else
            effects.emplace_back(clip.LoudestDecibels(), clip.key);
    }
    ASSERT_FALSE(effects.empty());
    // Pairs compare by loudness first and by key only on a tie. With the quietest effect at -24
    // dB, the loudest must stay below -16 and the music below -27.
    const auto [quietest, loudest] = std::ranges::minmax(effects);
    EXPECT_LT(loudest.first - quietest.first, 8) << loudest.second << " against " << quietest.second;
    EXPECT_LT(loudestMusic, quietest.first - 3) << quietest.second;
}

}  // namespace
}  // namespace Fernhollow::Bake
