/*
 * Checks when a timeline enters and leaves its clips. Each clip writes into one shared string, and
 * the player's end adds a bar, so a whole run can be compared as text such as "a.b.c.|a".
 */
#include "Engine/Animation/Timeline/AudioTrack.h"
#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

/// Writes its letter when it is entered and a full stop when it is left.
struct LetterClip final : TimelineClip, ClipBehaviour {
    // The behaviour is a copy of the clip, but its pointer still leads to the fixture's string.
    Ref<ClipBehaviour> CreateBehaviour() const override { return New<LetterClip>(*this); }
    void ProcessFrame(const ClipFrame& frame, Object*) override {
        // A previous time of zero marks the first frame of the clip, so the letter is written once
        // for each entry.
        if (frame.previousTime == 0) *notes += letter;
    }
    void WhenLeft(const ClipFrame&) override { *notes += '.'; }

    std::string* notes = nullptr;
    char letter = 0;
};

class TimelinePlayerTest : public EngineTest {
protected:
    TimelinePlayerTest() {
        player.timeline = New<Timeline>();
        player.timeline->tracks = {New<TimelineTrack>()};
        player.OnStopped.Add(this, [this] { notes += '|'; });
        AddClip('a', 0, 0.5f);
        // One millisecond falls between two frames, so this clip shows that one the player jumps
        // over is still entered and left.
        AddClip('b', 0.601f, 0.001f);
        AddClip('c', 0.7f, 0.3f);
    }
    // Stopping a running clip writes a full stop into notes, so it has to happen while that string
    // still exists.
    ~TimelinePlayerTest() override { player.Stop(); }

    void AddClip(char letter, float start, float duration) {
        const auto clip = New<LetterClip>();
        clip->notes = &notes;
        clip->letter = letter;
        clip->start = start;
        clip->duration = duration;
        player.timeline->tracks[0]->clips.push_back(clip);
    }

    std::string notes;
    TimelinePlayer& player = SceneObject::Create("Player").AddComponent<TimelinePlayer>();
};

TEST_F(TimelinePlayerTest, EntersEachClipOnceALoopAndLeavesItOnStop) {
    player.loop = true;
    player.Play();
    RunFor(1.2f);
    player.Stop();
    // The timeline is one second long, so 1.2 seconds end 0.2 into the second round, inside "a".
    // Neither the loop nor Stop raises OnStopped, hence no bar.
    EXPECT_EQ(notes, "a.b.c.a.");
}

TEST_F(TimelinePlayerTest, ReportsItsEndAndCanBePlayedAgainFromThere) {
    // Handlers run in the order they were added, so the bar comes before the new "a". That clip is
    // still running at the check and has no full stop yet.
    player.OnStopped.Add(this, [this] { player.Play(); });
    player.Play();
    RunFor(1.2f);
    EXPECT_EQ(notes, "a.b.c.|a");
}

TEST_F(TimelinePlayerTest, AnAudioTrackPlaysOnItsBoundSource) {
    const auto sound = New<AudioTrackClip>();
    sound->clip = New<AudioClip>();
    sound->clip->length = 2;
    sound->start = 0.5f;
    const auto track = New<AudioTrack>();
    track->clips = {sound};
    player.timeline->tracks.push_back(track);
    auto& source = player.GetObject().AddComponent<AudioSource>();
    player.Bind(*track, &source);
    player.Play();
    RunFor(2);
    // The sound begins at 0.5 and is 2 seconds long, so at 2 it has not run out, and the silence
    // that follows is the work of Stop.
    EXPECT_TRUE(source.IsPlaying());
    player.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace Fernhollow
