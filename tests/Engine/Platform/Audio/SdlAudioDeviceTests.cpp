/*
 * Writes small WAV files and plays them through SoundStream and the SDL device. Clips for the
 * mixing tests hold one constant level, so a single output sample tells the sum of the gains.
 * Opening the output goes on after Install returns, so a test either waits with AwaitOutput or
 * deliberately acts before that. The driver variable has to be set before Install.
 */
#include <atomic>
#include <thread>

#include <SDL_mixer.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Platform/Audio/SdlAudioDevice.h"
#include "Engine/Platform/Audio/SoundStream.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

class SdlAudioDeviceTest : public EngineTest {
protected:
    Ref<AudioClip> WriteClip(const std::vector<int16_t>& samples) {
        const auto clip = New<AudioClip>();
        clip->Folder = DataFolder().string();
        clip->file = "clip.wav";
        SF_INFO info{0, SoundStream::SampleRate, SoundStream::Channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* file = sf_open(clip->Path().c_str(), SFM_WRITE, &info);
        // The count is in single samples, not in frames of several channels.
        sf_write_short(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return clip;
    }

    /// Runs frames until the output that `SdlAudioDevice::Install` began to open has opened or failed to.
    void AwaitOutput() {
        // A device that is no longer current counts as finished too, so a failed opening also ends
        // the wait.
        const auto opening = [] {
            const auto* device = dynamic_cast<SdlAudioDevice*>(IAudioDevice::Current());
            return device && device->IsOpening();
        };
        // 2000 rounds of 5 ms give the output at least ten seconds.
        for (int i = 0; i < 2000 && opening(); ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(opening());
    }

    /// Whether the mixed output comes to this level.
    static bool Reaches(int level) {
        // Static because the callback is a plain function pointer without captures and stays
        // registered after this returns; atomic because SDL calls it on its audio thread.
        static std::atomic<int> latest;
        latest = -1;
        Mix_SetPostMix([](void*, Uint8* output, int) { latest = *reinterpret_cast<int16_t*>(output); }, nullptr);
        for (int i = 0; i < 2000 && latest != level; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return latest == level;
    }
};

TEST_F(SdlAudioDeviceTest, AStreamLoopsWithoutAGapOrEndsInSilence) {
    const auto clip = WriteClip({1, 2, 3, 4});
    std::array<int16_t, 10> samples{};
    SoundStream::Open(clip->Path(), true)->Read(samples);
    EXPECT_THAT(samples, testing::ElementsAre(1, 2, 3, 4, 1, 2, 3, 4, 1, 2));
    // Reads into the array that still holds the looped samples, so the zeros prove that the tail
    // is overwritten.
    SoundStream::Open(clip->Path(), false)->Read(samples);
    EXPECT_THAT(samples, testing::ElementsAre(1, 2, 3, 4, 0, 0, 0, 0, 0, 0));
}

TEST_F(SdlAudioDeviceTest, MixesTwoStreamsAndAnEffectAtTheirGains) {
    // SDL's dummy driver runs the mixer without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice::Install();
    AwaitOutput();
    IAudioDevice* device = IAudioDevice::Current();
    ASSERT_TRUE(device);
    const auto clip = WriteClip(std::vector<int16_t>(2000, 1024));
    device->Play(*clip, true, 1);
    clip->streamed = true;
    const auto fading = device->Play(*clip, true, 1);
    device->Play(*clip, true, 0.5f);
    EXPECT_TRUE(Reaches(1024 + 1024 + 512));
    device->Stop(fading);
    device->Play(*clip, true, 0.25f);
    // The old voice is stopped a second time, which must not touch the voice started since: 1024 +
    // 256 + 512 remains.
    device->Stop(fading);
    EXPECT_TRUE(Reaches(1024 + 256 + 512));
}

TEST_F(SdlAudioDeviceTest, ALoopThatStartsBeforeTheOutputIsOpenIsHeardAtItsLatestGain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice::Install();
    IAudioDevice* device = IAudioDevice::Current();
    ASSERT_TRUE(device);
    const auto clip = WriteClip(std::vector<int16_t>(2000, 1024));
    const auto music = device->Play(*clip, true, 1);
    // A sound that does not loop gets no voice before the output is open.
    EXPECT_EQ(device->Play(*clip, false, 1), IAudioDevice::NoVoice);
    // Stopped before opening, this loop must not be heard later. What remains is 1024 at gain 0.5,
    // which is 512.
    device->Stop(device->Play(*clip, true, 1));
    device->SetGain(music, 0.5f);
    AwaitOutput();
    EXPECT_TRUE(Reaches(512));
    device->Stop(music);
    EXPECT_TRUE(Reaches(0));
}

TEST_F(SdlAudioDeviceTest, OnceSettledTheNextFrameFindsTheOutputOpen) {
    SdlAudioDevice::Install();
    SdlAudioDevice::Settle();
    // After Settle no waiting loop is needed.
    Frames();
    const auto* device = dynamic_cast<SdlAudioDevice*>(IAudioDevice::Current());
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->IsOpening());
}

TEST_F(SdlAudioDeviceTest, WithoutAnOutputTheGameIsSilent) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    SdlAudioDevice::Install();
    AwaitOutput();
    EXPECT_FALSE(IAudioDevice::Current());
}

}  // namespace
}  // namespace Fernhollow
