#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/IDisposable.h"
#include "Subsystem/AssetsManager/IAssetPreloader.h"
#include "Subsystem/Audio/SoundSlot.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class AssetsManager;
class SaveManager;
class SoundHolder;
class SoundProfile;
class SoundSave;
class SoundSettings;
struct WeightedSound;

/// Plays every sound of the game by its slot, cross-fades the music, and keeps the player's volumes.
class SoundCoreManager final : public ISaveEntity, public ILoader, public IAssetPreloader, public IDisposable {
public:
    /// About two frames: time enough for a burst of requests in one moment, too short for a quick repeat to be missed.
    static constexpr float EchoSeconds = 0.03f;

    SoundCoreManager(AssetsManager& assetsManager, SaveManager& saveManager);

    /// Plays one of the slot's clips, chosen by weight. Gives the holder before the clip has loaded, or null when the
    /// slot has no clips.
    SoundHolder* TryPlayOne(SoundSlot slot, bool destroyAfterComplete = true);
    /// Plays the clip at the index, which wraps around; a negative one chooses by weight.
    SoundHolder* TryPlayOne(SoundSlot slot, int index, bool destroyAfterComplete = true);
    /// A one-shot whose clip began as a one-shot within `EchoSeconds` does not start again: the copies would play in
    /// step and only add up to one louder sound, which can clip the mix. The holder of the first is given instead.
    SoundHolder* PlayOne(const SoundProfile& profile, int index, bool destroyAfterComplete);
    void DestroySoundHolder(SoundHolder& holder);

    /// Fades the music out and the slot's in, even when it is the same. A slot without clips brings silence.
    void SetMusic(SoundSlot slot);
    /// Ends the music at once, and takes the holder for it.
    void SetMusicHolder(SoundHolder* holder);

    /// From 0 to 1, once loaded.
    float VolumeMaster() const;
    float VolumeMusic() const;
    float VolumeAmbient() const;
    float VolumeSFX() const;
    void SetVolumeMaster(float volume);
    void SetVolumeMusic(float volume);
    void SetVolumeAmbient(float volume);
    void SetVolumeSFX(float volume);

    void Load() override;
    void Save() override;
    std::vector<const IReferencedAsset*> GetAssetToLoad(bool blocking) override;
    void Dispose() override;

private:
    struct OneShotStart {
        float time = 0;
        Weak<SoundHolder> holder;
    };

    SoundHolder* StartedJustNow(const WeightedSound& sound) const;
    void FadeOut(SoundHolder& music);
    void FadeIn(SoundHolder& music);
    void ChangeVolume(float& saved, float volume);
    void ApplyVolumes();

    AssetsManager& _assetsManager;
    SaveManager& _saveManager;
    const SoundSettings& _settings;
    Ref<SoundSave> _save;
    Weak<SceneObject> _soundHoldersParent;
    std::vector<Ref<SoundHolder>> _soundHolders;
    Weak<SoundHolder> _music;
    /// By the clip's key.
    std::unordered_map<std::string, OneShotStart> _lastOneShots;
};

}  // namespace Fernhollow
