// Rendered stereo sound, and the mastering steps that turn it into a clip.
#pragma once

#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

namespace Fernhollow::Bake {

struct Recording {
    static constexpr int SampleRate = 44100;

    std::vector<glm::vec2> frames;

    static size_t FramesIn(double seconds);
    /// The length in seconds of a sound file.
    static double LengthOf(const std::filesystem::path& file);

    /// Throws when there is only silence.
    void Normalize(double peakDecibels);
    /// Drops the silence at both ends, so that an effect is heard the moment it is played, and starts it from zero.
    void Trim();
    /// Ends the sound after this time at the latest, with a fade in place of a click.
    void FadeOutBy(double seconds);
    /// Mixes whatever rings on past the loop's end into its start, which hides the seam.
    void WrapAt(double seconds);

    /// Writes Vorbis for the extension .ogg, else 16-bit WAV.
    void Write(const std::filesystem::path& file) const;
};

}  // namespace Fernhollow::Bake
