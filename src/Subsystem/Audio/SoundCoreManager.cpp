/*
 * Turns a slot into a playing sound: the slot finds a profile, the profile picks a clip, and a new
 * holder under one shared parent loads and plays it. `_soundHolders` keeps the holders until
 * `DestroySoundHolder` takes them out, while `_music` is a weak pointer to the holder of the
 * current music. The volumes live in `_save`, which `Load` fills, so `Load` has to run before a
 * volume is read or set.
 */
#include "Subsystem/Audio/SoundCoreManager.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Tween/Tweens.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Audio/SoundHolder.h"
#include "Subsystem/Audio/SoundSave.h"
#include "Subsystem/Audio/SoundSettings.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {
namespace {

constexpr int AnyClip = -1;

Tween Fade(AudioSource& source, float to, float duration) {
    return TweenProperty(source, &AudioSource::Volume, &AudioSource::SetVolume, to, duration);
}

}  // namespace

SoundCoreManager::SoundCoreManager(AssetsManager& assetsManager, SaveManager& saveManager)
    : _assetsManager(assetsManager),
      _saveManager(saveManager),
      _settings(assetsManager.RequireModuleSettings<SoundSettings>()),
      _soundHoldersParent(SceneObject::Create("SoundCoreManager", &Scenes::Current().Survivors())) {}

SoundHolder* SoundCoreManager::TryPlayOne(SoundSlot slot, bool destroyAfterComplete) {
    return TryPlayOne(slot, AnyClip, destroyAfterComplete);
}

SoundHolder* SoundCoreManager::TryPlayOne(SoundSlot slot, int index, bool destroyAfterComplete) {
    const SoundProfile* profile = _settings.ProfileBySlot.ValueOr(slot);
    if (slot == SoundSlot::None || !profile) return nullptr;
    return PlayOne(*profile, index, destroyAfterComplete);
}

SoundHolder* SoundCoreManager::PlayOne(const SoundProfile& profile, int index, bool destroyAfterComplete) {
    const WeightedSound* sound = profile.Choose(index);
    // Windows that close during the teardown still ask for their sound.
    if (!sound || !_soundHoldersParent) return nullptr;

    SoundHolder* holder = _soundHolders.emplace_back(SoundHolder::Create(_soundHoldersParent));
    holder->source->group = profile.group;
    // Without the flag, the holder stays in the list until `DestroySoundHolder` is called for it.
    if (destroyAfterComplete) holder->OnComplete.Add(this, [this, holder] { DestroySoundHolder(*holder); });

    holder->clipLoad = _assetsManager.LoadAssetAsync(sound->clipRef);
    holder->clipLoad.Then(holder, [self = Weak<SoundCoreManager>(this), holder, destroyAfterComplete](AudioClip* clip) {
        holder->source->clip = clip;
        holder->source->Play();
        // If the source is silent right after `Play`, `SoundHolder::Update` sees no change from
        // its initial state and `OnComplete` would not come, so the holder is destroyed here.
        if (self && destroyAfterComplete && !holder->source->IsPlaying()) self->DestroySoundHolder(*holder);
    });
    return holder;
}

void SoundCoreManager::DestroySoundHolder(SoundHolder& holder) {
    RemoveFirst(_soundHolders, &holder);
    // Comes before the check below, so the clip is released even when the holder's object is
    // already gone.
    _assetsManager.ReleaseAsset(holder.clipLoad);
    if (holder.IsDestroyed()) return;
    // Switching it off stops the source, and keeps a clip that arrives in this frame from starting it again.
    holder.GetObject().SetActive(false);
    holder.GetObject().Destroy();
}

void SoundCoreManager::SetMusic(SoundSlot slot) {
    if (_music) FadeOut(*_music);
    // Kept after completion, because `FadeOut`, `SetMusicHolder` or `Dispose` decides when music
    // ends. The previous holder is no longer `_music`, but stays in `_soundHolders` until its fade
    // is over, so `Dispose` still finds it.
    _music = TryPlayOne(slot, false);
    if (_music) FadeIn(*_music);
}

void SoundCoreManager::SetMusicHolder(SoundHolder* holder) {
    // Passing the current holder again leaves it playing, and null just ends the music. Loop and
    // volume stay as the caller set them.
    if (_music && _music != holder) DestroySoundHolder(*_music);
    _music = holder;
}

void SoundCoreManager::FadeOut(SoundHolder& music) {
    // Stops a fade-in that is still running, which would otherwise work against this fade.
    KillTweens(*music.source);
    // The strong reference keeps the holder valid until the callback, even if it has left the list
    // by then.
    Fade(*music.source, 0, _settings.musicChangeDuration).OnComplete(this, [this, music = Ref<SoundHolder>(music)] {
        DestroySoundHolder(*music);
    });
}

void SoundCoreManager::FadeIn(SoundHolder& music) {
    AudioSource& source = *music.source;
    source.loop = true;
    source.SetVolume(0);
    // The clip may still be loading, in which case the load callback in `PlayOne` plays it on
    // arrival. The fade does not wait: with a duration of 5 seconds, a clip that takes 2 to load
    // comes in 2 seconds into the fade.
    source.Play();
    Fade(source, 1, _settings.musicChangeDuration);
}

float SoundCoreManager::VolumeMaster() const {
    return _save->volumeMaster;
}

float SoundCoreManager::VolumeMusic() const {
    return _save->volumeMusic;
}

float SoundCoreManager::VolumeAmbient() const {
    return _save->volumeAmbient;
}

float SoundCoreManager::VolumeSFX() const {
    return _save->volumeSFX;
}

void SoundCoreManager::SetVolumeMaster(float volume) {
    ChangeVolume(_save->volumeMaster, volume);
}

void SoundCoreManager::SetVolumeMusic(float volume) {
    ChangeVolume(_save->volumeMusic, volume);
}

void SoundCoreManager::SetVolumeAmbient(float volume) {
    ChangeVolume(_save->volumeAmbient, volume);
}

void SoundCoreManager::SetVolumeSFX(float volume) {
    ChangeVolume(_save->volumeSFX, volume);
}

void SoundCoreManager::ChangeVolume(float& saved, float volume) {
    // `saved` refers to a field of `_save` and is written first, because `ApplyVolumes` reads the
    // volumes back from there.
    saved = volume;
    ApplyVolumes();
    SetDirty(true);
}

void SoundCoreManager::ApplyVolumes() {
    const auto apply = [this](const std::string& parameter, float volume) {
        _settings.mixer->SetFloat(parameter, SoundSettings::ConvertVolume(volume, _settings.volumeAspect));
    };
    apply("VolumeMaster", _save->volumeMaster);
    apply("VolumeAmbient", _save->volumeAmbient);
    apply("VolumeMusic", _save->volumeMusic);
    apply("VolumeSFX", _save->volumeSFX);
}

void SoundCoreManager::Load() {
    _save = _saveManager.Get<SoundSave>();
    ApplyVolumes();
}

void SoundCoreManager::Save() {
    _saveManager.Set(*_save);
}

std::vector<const IReferencedAsset*> SoundCoreManager::GetAssetToLoad(bool blocking) {
    // The clips of all slots count as blocking, so nothing is left for the later pass. The
    // pointers lead into the settings' own lists.
    if (!blocking) return {};
    std::vector<const IReferencedAsset*> clips;
    for (const auto& [slot, profile] : _settings.ProfileBySlot) {
        for (const WeightedSound& sound : profile->sounds) clips.push_back(&sound.clipRef);
    }
    return clips;
}

void SoundCoreManager::Dispose() {
    // Walks a snapshot, because `DestroySoundHolder` removes entries from the list itself.
    for (const auto& holder : Snapshot(_soundHolders)) DestroySoundHolder(*holder);
    if (_soundHoldersParent) _soundHoldersParent->Destroy();
    _soundHoldersParent = nullptr;
}

DESCRIBE(SoundCoreManager) {}

}  // namespace Fernhollow
