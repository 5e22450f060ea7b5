/*
 * Plays sounds and music against the game's real content, so slots, clips and mixer parameters are
 * checked together with the code. Each test starts with booted services and a bound sound manager.
 * A request makes a holder in the scene, the clip is loaded over the next frames, and the holder
 * goes away when its sound or fade is over. Tests therefore watch holders through weak references
 * and compare the use counts of clips before and after.
 */
#include "Engine/Assets/AssetService.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/Audio/SoundCoreManager.h"
#include "Subsystem/Audio/SoundHolder.h"
#include "Subsystem/Audio/SoundSettings.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {
namespace {

struct SoundTest : ServicesTest {
    void Prepare() override { MountGameContent(); }
    void Install(DiContainer& container) override { container.Bind<SoundCoreManager>().AsSelf().AsInterfaces(); }
    void SetUp() override { Boot(); }

    SoundCoreManager& Sound() { return Get<SoundCoreManager>(); }
    SoundSettings& Settings() { return Get<AssetsManager>().RequireModuleSettings<SoundSettings>(); }
    float Decibels(const std::string& parameter) { return Settings().mixer->GetFloat(parameter).value(); }
    // Tests index this list by age: the oldest holder comes first and the newest last.
    static std::vector<SoundHolder*> Holders() { return Scenes::Current().FindComponents<SoundHolder>(); }
};

TEST_F(SoundTest, VolumesReachTheMixerAndOutlastARestart) {
    EXPECT_NEAR(Decibels("VolumeMusic"), 0, 1e-3);
    EXPECT_FALSE(Sound().Dirty());
    Sound().SetVolumeMusic(0);
    Sound().SetVolumeSFX(0.5f);
    // A volume above 1 is cut to 1, which is why 0 dB is read back below.
    Sound().SetVolumeAmbient(1.5f);
    EXPECT_NEAR(Decibels("VolumeMusic"), -80, 1e-3);

    SaveAndRestart();
    EXPECT_THAT(ReadSave("SoundSave"), testing::StartsWith(R"({"__type":"Fernhollow.Subsystem.Audio.SoundSave")"));
    // Half volume is about -8 dB, far from the middle of the range between -80 and 0, so the scale
    // is not linear in decibels.
    EXPECT_NEAR(Decibels("VolumeSFX"), -8.016, 1e-3);
    EXPECT_NEAR(Decibels("VolumeAmbient"), 0, 1e-3);
    // The music volume of 0 has survived the restart too. By the usual formula -80 dB would still
    // be a gain of 0.0001, but the group must be exactly silent.
    EXPECT_EQ(Sound().TryPlayOne(SoundSlot::MusicGameMerge)->source->group->Gain(), 0);
}

TEST_F(SoundTest, AOneShotPlaysTheClipAtItsIndexAndCleansUp) {
    const Weak<SoundHolder> holder = Sound().TryPlayOne(SoundSlot::MergeMerge, 14);
    Frames(3);
    ASSERT_TRUE(holder->IsPlaying());
    // The clip is taken by reference while the holder lives, since the way to it through the
    // holder is gone once the sound has ended.
    const AudioClip& clip = *holder->source->clip;
    EXPECT_EQ(clip.AssetKey, "merge/merge-3");
    EXPECT_EQ(AssetService::Current().UseCount(clip), 1);

    RunFor(clip.length + 0.1f);
    EXPECT_FALSE(holder);
    EXPECT_EQ(AssetService::Current().UseCount(clip), 0);
}

TEST_F(SoundTest, EachRequestPlaysOnAHolderOfItsOwnEvenForTheSameClipAtOnce) {
    const Weak<SoundHolder> first = Sound().TryPlayOne(SoundSlot::MergeMerge, 2);
    const Weak<SoundHolder> second = Sound().TryPlayOne(SoundSlot::MergeMerge, 2);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
    Sound().SetMusic(SoundSlot::MusicMainMenu);
    Sound().SetMusic(SoundSlot::MusicMainMenu);
    // Two one-shots and two music requests give four holders. Asking for the music that already
    // plays starts another holder too.
    EXPECT_EQ(Holders().size(), 4u);

    Frames(3);
    ASSERT_TRUE(first->IsPlaying() && second->IsPlaying());
    EXPECT_EQ(first->source->clip, second->source->clip);
    RunFor(first->source->clip->length + 0.1f);
    EXPECT_FALSE(first || second);
}

TEST_F(SoundTest, ASoundThatCannotPlayLeavesNothingBehind) {
    SoundProfile profile;
    // A profile without sounds and the empty slot are refused at once. A clip that cannot be found
    // shows only when its load fails, so that holder is given three frames to disappear and leaves
    // an error.
    EXPECT_EQ(Sound().PlayOne(profile, 3, true), nullptr);
    EXPECT_EQ(Sound().TryPlayOne(SoundSlot::None), nullptr);

    profile.sounds = {{1, ReferencedAsset<AudioClip>("ui/lost")}};
    const Weak<SoundHolder> holder = Sound().PlayOne(profile, -1, true);
    Frames(3);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(SoundTest, EachOldMusicGoesWhenItsOwnFadeEnds) {
    Sound().SetMusic(SoundSlot::MusicMainMenu);
    RunFor(2.5f);
    // Half volume after 2.5 seconds means that a fade in takes 5 seconds.
    EXPECT_NEAR(Holders().at(0)->source->Volume(), 0.5f, 0.02f);
    Sound().SetMusic(SoundSlot::MusicGameMerge);
    RunFor(1);
    // The fade out starts from the volume reached and also takes 5 seconds: 0.5 * (1 - 1/5) = 0.4.
    // A fixed rate of 0.2 a second would give 0.3.
    EXPECT_NEAR(Holders().at(0)->source->Volume(), 0.4f, 0.02f);
    Sound().SetMusic(SoundSlot::MusicGameMerge);
    const SoundHolder* last = Holders().at(2);

    // This is 8 seconds in. The first music began to fade out at 2.5 and was gone by 7.5, while
    // the second began at 3.5 and lasts until 8.5, so two holders remain.
    RunFor(4.5f);
    EXPECT_EQ(Holders().size(), 2u);
    RunFor(100);
    ASSERT_THAT(Holders(), testing::ElementsAre(last));
    EXPECT_TRUE(last->IsPlaying());
    EXPECT_EQ(last->source->Volume(), 1);
}

TEST_F(SoundTest, DisposalCutsLoadsAndFadesShort) {
    Sound().SetMusic(SoundSlot::MusicMainMenu);
    Sound().SetMusic(SoundSlot::MusicGameMerge);
    // No frame has run since the requests, so the clips may still be loading. Six seconds later,
    // longer than any fade here, no holder and no use of the clip may be left.
    Sound().Dispose();
    EXPECT_EQ(Sound().TryPlayOne(SoundSlot::UIWindowClose), nullptr);
    RunFor(6);
    EXPECT_TRUE(Holders().empty());
    EXPECT_EQ(AssetService::Current().UseCount(AssetLibrary::Current().Load<AudioClip>("music/woodland")), 0);
}

TEST_F(SoundTest, EverySlotThatPlaysHasClipsAndAllArePreloaded) {
    size_t clips = 0;
    for (const auto& [name, value] : TypeOf<SoundSlot>().details.enumerators) {
        const auto slot = static_cast<SoundSlot>(value);
        // A drop onto the board settles silently: the merge or the move that it makes has a sound of its own.
        if (slot == SoundSlot::None || slot == SoundSlot::MergeDrop) {
            EXPECT_FALSE(Settings().ProfileBySlot.Contains(slot)) << name;
            continue;
        }
        const SoundProfile& profile = *Settings().ProfileBySlot.At(slot);
        EXPECT_EQ(profile.slot, slot);
        EXPECT_FALSE(profile.sounds.empty()) << name;
        // The sum counts the sound entries of each profile, not distinct clips, and the blocking
        // preload list must have the same length.
        clips += profile.sounds.size();
    }
    EXPECT_EQ(Sound().GetAssetToLoad(true).size(), clips);
    EXPECT_TRUE(Sound().GetAssetToLoad(false).empty());
}

TEST_F(SoundTest, AButtonClicks) {
    SceneObject& button = Spawn("components: { Button: {}, ButtonSound: {} }");
    // The spawned components get a frame to start before the click, and the clip gets two to
    // arrive after it.
    Frames();
    button.GetComponent<Button>()->Click();
    Frames(2);
    EXPECT_EQ(Holders().at(0)->source->clip->AssetKey, "ui/click");
}

}  // namespace
}  // namespace Fernhollow
