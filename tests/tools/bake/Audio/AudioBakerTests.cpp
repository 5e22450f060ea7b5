/*
 * Tests the way from score text to sound files in three stages: parsing into notes, performing
 * into stereo frames, and baking a folder of note files. The first two stages work in memory. The
 * last one writes a small content folder, bakes it and reads back the pack and a WAV file.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "tools/bake/Audio/AudioBaker.h"
#include "tools/bake/Audio/Performance.h"

namespace Fernhollow::Bake {
namespace {

using testing::HasSubstr;

TEST(Score, ReadsPhrasesChordsRestsAndGlides) {
    // C4 takes 0.5, and F#4 inherits that length for the timing although ~3 lets it sound for 3.
    // The rest takes another 0.5, so the chord starts at 1.5 and the glide at 3.5, rising 7
    // semitones from 72.
    const Score score = Score::Parse("phrase up C4:0.5@90 F#4~3 # a comment\nvoice 8 pan -5\n$up - C4+Bb4:2 C5>G5");
    const auto& notes = score.voices.at(0).notes;
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_THAT(notes[1], testing::FieldsAre(0.5, 3, 66, 90, 0));
    EXPECT_THAT(notes[2], testing::FieldsAre(1.5, 2, 70, 90, 0));
    EXPECT_THAT(notes[4], testing::FieldsAre(3.5, 2, 72, 90, 7));
}

TEST(Score, MistakesNameTheirLine) {
    // A valid line comes first, so the number in the message has to be counted.
    for (const char* line : {"H4", "C4:0", "C4:3 |", "$missing", "tempo fast", "voice 8 loud 1", "C4+"}) {
        EXPECT_THAT([&] { Score::Parse(std::string("voice 8\n") + line); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 2")))
            << line;
    }
}

TEST(Performance, ALoopHasItsExactLengthAndRingsOverItsSeam) {
    const Recording loop = Perform(Score::Parse("tempo 60\nloop 2\nvoice 11\n-:1.9 C5:1"), 0);
    ASSERT_EQ(loop.frames.size(), Recording::FramesIn(2));
    // The score opens with a rest of 1.9 seconds, so sound this early can only be the note's tail,
    // wrapped round from the end.
    const auto start = std::span(loop.frames).first(500);
    EXPECT_GT(std::ranges::max(start, {}, [](glm::vec2 frame) { return frame.x; }).x, 0.05f);
}

TEST(Performance, AnEffectStartsAtOnceFromSilenceAndEndsFaded) {
    // The note comes after a rest of 2, so the check on the first audible frame also shows that
    // leading silence is cut.
    const Recording effect = Perform(Score::Parse("peak -12\ncut 0.2\nvoice 115\n-:2 G5:1"), 0);
    const float peak = std::pow(10.0f, -12.0f / 20);
    const auto audible = std::ranges::find_if(effect.frames, [&](glm::vec2 frame) { return frame.x > peak / 10; });
    EXPECT_LT(audible - effect.frames.begin(), Recording::FramesIn(0.005));
    EXPECT_LT(std::abs(effect.frames.front().x), peak / 1000);
    EXPECT_LT(std::abs(effect.frames.back().x), peak / 1000);
}

TEST(AudioBaker, ListsOneTrimmedClipForEachVariant) {
    const auto root = std::filesystem::path(testing::TempDir()) / fmt::format("audio-baker-{}", getpid());
    std::filesystem::create_directories(root / "content/audio/ui");
    std::ofstream(root / "content/audio/ui/ding.notes") << "cut 0.25\nvariants 0 7\nvoice 11\n-:4 C5";
    AudioBaker(root / "content", root / "out", root / "cache").Bake();

    std::ifstream pack(root / "out/audio.pack");
    std::string line;
    // The inner call reads the first line and the outer one replaces it with the second, that of
    // the second variant.
    std::getline(std::getline(pack, line), line);
    EXPECT_EQ(line,
              "audio/ui/ding-2\tAudioClip\tcontent/audio/ui/ding.notes\t"
              R"({"file":"audio/ui/ding-2.wav","length":0.2500})");
    EXPECT_EQ(Recording::LengthOf(root / "out/audio/ui/ding-1.wav"), 0.25);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Fernhollow::Bake
