#pragma once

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

/// Plays every sound of the game by its slot, cross-fades the music, and keeps the player's volumes.
class SoundCoreManager final : public ISaveEntity, public ILoader, public IAssetPreloader, public IDisposable {
public:
    SoundCoreManager(AssetsManager& assetsManager, SaveManager& saveManager);

    /// Plays one of the slot's clips, chosen by weight. Gives the holder before the clip has loaded, or null when the
    /// slot has no clips.
    SoundHolder* TryPlayOne(SoundSlot slot, bool destroyAfterComplete = true);
    /// Plays the clip at the index, which wraps around; a negative one chooses by weight.
    SoundHolder* TryPlayOne(SoundSlot slot, int index, bool destroyAfterComplete = true);
    /// Every call makes a holder of its own, even for a clip that is playing already.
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
};

}  // namespace Fernhollow
