/*
 * Plays a score through FluidSynth into a recording, without waiting for real time. Notes become
 * messages with a frame number, which are sorted by frame and kind. Perform then alternates: it
 * renders sound up to a message's frame and sends the message, which is heard from there on. The
 * length of the recording serves as the clock. After the last message the instruments ring out,
 * and the result is either wrapped or trimmed and faded, then normalized.
 */
#include "tools/bake/Audio/Performance.h"

#include <fluidsynth.h>

namespace Fernhollow::Bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double RingOutSeconds = 5;
// In semitones each way. The synthesizer and the bend sums in AddNote must use the same value.
constexpr int BendRange = 24;
constexpr int BendCentre = 8192;
// General MIDI keeps this channel, counted from 0, for percussion, so ChannelOf steps over it:
// voice 8 gets channel 8 and voice 9 gets channel 10.
constexpr int DrumChannel = 9;
enum Controller { Volume = 7, Pan = 10, ReverbSend = 91 };

// The value is a key for notes and a wheel position for Bend; velocity counts only for NoteOn.
struct Message {
    // Of two messages at one moment, the earlier kind goes first.
    enum class Kind { NoteOff, Bend, NoteOn };

    size_t frame;
    Kind kind;
    int channel;
    int value;
    int velocity = 0;
};

int ChannelOf(size_t voice) {
    return static_cast<int>(voice < DrumChannel ? voice : voice + 1);
}

void AddNote(std::vector<Message>& messages, const Score& score, const Note& note, int channel, int transpose) {
    const auto frameAt = [&](double part) {
        return Recording::FramesIn(score.Seconds(note.start + note.length * part));
    };
    const int key = std::clamp(note.key + transpose, 0, 127);
    // An earlier glide may have left the channel bent.
    messages.push_back({frameAt(0), Message::Kind::Bend, channel, BendCentre});
    messages.push_back({frameAt(0), Message::Kind::NoteOn, channel, key, note.velocity});
    messages.push_back({frameAt(1), Message::Kind::NoteOff, channel, key});
    if (note.glide == 0) return;

    constexpr int Steps = 32;
    for (int step = 1; step < Steps; ++step) {
        // Step 31 reaches the full glide: 12 semitones give 8192 + 8191 * 12 / 24, or 12287.
        // Glides wider than 24 are held at the ends of the wheel.
        const int bend = BendCentre + (BendCentre - 1) * note.glide * step / (BendRange * (Steps - 1));
        const size_t frame = frameAt(static_cast<double>(step) / Steps);
        messages.push_back({frame, Message::Kind::Bend, channel, std::clamp(bend, 0, 2 * BendCentre - 1)});
    }
}

std::vector<Message> MessagesOf(const Score& score, int transpose) {
    std::vector<Message> messages;
    for (size_t i = 0; i < score.voices.size(); ++i) {
        const Voice& voice = score.voices[i];
        for (const Note& note : voice.notes) AddNote(messages, score, note, ChannelOf(i), transpose + voice.transpose);
    }
    // NoteOff goes first, so the end of one note cannot silence the same key struck again at that
    // frame. Stability keeps bends at one frame in the order they were added.
    std::ranges::stable_sort(messages, {},
                             [](const Message& message) { return std::pair(message.frame, message.kind); });
    return messages;
}

class Synthesizer {
public:
    explicit Synthesizer(const Score& score) {
        // The settings are in place before the synthesizer is made from them, since some are read
        // only then.
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", Recording::SampleRate);
        // Unpacking every instrument takes seconds, and a score uses only a few.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.4 + 0.45 * score.reverb);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
        _synth.reset(new_fluid_synth(_settings.get()));
        const int font = fluid_synth_sfload(_synth.get(), SoundFont, 0);
        if (font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load the instruments in {}", SoundFont));

        for (size_t i = 0; i < score.voices.size(); ++i) {
            const Voice& voice = score.voices[i];
            const int channel = ChannelOf(i);
            fluid_synth_program_select(_synth.get(), channel, font, 0, voice.program);
            fluid_synth_pitch_wheel_sens(_synth.get(), channel, BendRange);
            fluid_synth_cc(_synth.get(), channel, Volume, voice.volume);
            // 64 is the middle, so a pan of 0 is centred.
            fluid_synth_cc(_synth.get(), channel, Pan, 64 + voice.pan);
            fluid_synth_cc(_synth.get(), channel, ReverbSend, static_cast<int>(127 * score.reverb));
        }
    }

    void Send(const Message& message) {
        switch (message.kind) {
            case Message::Kind::NoteOff: fluid_synth_noteoff(_synth.get(), message.channel, message.value); break;
            case Message::Kind::Bend: fluid_synth_pitch_bend(_synth.get(), message.channel, message.value); break;
            case Message::Kind::NoteOn:
                fluid_synth_noteon(_synth.get(), message.channel, message.value, message.velocity);
                break;
        }
    }

    void RecordUntil(Recording& recording, size_t frame) {
        const size_t start = recording.frames.size();
        // Messages at one frame follow each other with no sound between.
        if (frame <= start) return;
        recording.frames.resize(frame);
        // Taken after the resize, which may move the frames. Left and right alternate, so both
        // channels step by 2.
        float* samples = &recording.frames[start].x;
        fluid_synth_write_float(_synth.get(), static_cast<int>(frame - start), samples, 0, 2, samples, 1, 2);
    }

private:
    // Declared before the synthesizer, so that it is destroyed after it.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                  &delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, &delete_fluid_synth};
};

}  // namespace

Recording Perform(const Score& score, int transpose) {
    Synthesizer synthesizer(score);
    Recording recording;
    for (const Message& message : MessagesOf(score, transpose)) {
        synthesizer.RecordUntil(recording, message.frame);
        synthesizer.Send(message);
    }
    synthesizer.RecordUntil(recording, recording.frames.size() + Recording::FramesIn(RingOutSeconds));

    if (score.loop) {
        recording.WrapAt(score.Seconds(*score.loop));
    } else {
        recording.Trim();
        recording.FadeOutBy(score.cut.value_or(RingOutSeconds));
    }
    // Comes last, to work on the level that wrapping or fading leaves.
    recording.Normalize(score.peak);
    return recording;
}

}  // namespace Fernhollow::Bake

/// The synthesizer library keeps some memory until the process ends; the sanitizer build should not fail on that.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfluidsynth\nleak:libinstpatch\nleak:libglib\nleak:libgobject\n";
}
