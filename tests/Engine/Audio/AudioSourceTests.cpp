/*
 * Checks how long a source plays and how loud. The first test has no device, so the source must
 * keep time itself. The second records the gains sent to a device, which combine the source's
 * volume with the levels of its mixer groups.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/System/Time/Time.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

// The map holds just the voices that are playing. Setting the gain of one that has stopped throws,
// because "at" finds no entry.
struct RecordingDevice final : IAudioDevice {
    Voice Play(const AudioClip&, bool, float gain) override {
        gains[++last] = gain;
        return last;
    }
    void SetGain(Voice voice, float gain) override { gains.at(voice) = gain; }
    void Stop(Voice voice) override { gains.erase(voice); }

    std::map<Voice, float> gains;
    Voice last = NoVoice;
};

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { clip->length = 0.5f; }

    Ref<AudioClip> clip = New<AudioClip>();
    AudioSource& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForTheClipsRealLengthEvenWithoutADevice) {
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Even with game time standing still the clip of 0.5 seconds is over between 0.45 and 0.55.
    Time::SetScale(0);
    source.clip = clip;
    source.Play();
    RunFor(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopFollowsItsVolumeAndGroupsUntilItIsDestroyed) {
    const auto device = New<RecordingDevice>();
    IAudioDevice::Use(device);
    const auto mixer = New<AudioMixer>();
    mixer->parameters = {{"Master", -20}, {"Music", 0}};
    source.group = New<AudioMixerGroup>();
    source.group->parent = New<AudioMixerGroup>();
    source.group->mixer = source.group->parent->mixer = mixer;
    source.group->parameter = "Music";
    source.group->parent->parameter = "Master";
    source.clip = clip;
    source.loop = true;
    source.Play();
    RunFor(2);
    source.SetVolume(0.5f);
    // Master at -20 decibels is a factor of 0.1, Music at 0 is 1, and the volume is 0.5, which
    // makes 0.05.
    EXPECT_FLOAT_EQ(device->gains.at(1), 0.05f);

    EXPECT_FALSE(mixer->SetFloat("Voices", 0));
    // A level this close to -80 counts as silence: the gain must be exactly 0, not merely tiny.
    mixer->SetFloat("Music", -79.99999f);
    Frames();
    EXPECT_EQ(device->gains.at(1), 0);
    source.GetObject().DestroyNow();
    EXPECT_TRUE(device->gains.empty());
}

}  // namespace
}  // namespace Fernhollow
