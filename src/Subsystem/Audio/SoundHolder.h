#pragma once

#include "Architecture/Pooling/IObjectsPool.h"
#include "Engine/Assets/OperationHandle.h"
#include "Engine/Audio/AudioSource.h"

namespace Fernhollow {

/// One playing sound: an object with a source, which tells when the source starts and ends.
class SoundHolder final : public Component {
public:
    static SoundHolder& Create(SceneObject* parent);
    /// A pool of holders, under an object of its own that survives scene loads.
    static Ref<IObjectsPool<SoundHolder>> CreatePool();

    /// As seen in the latest frame.
    bool IsPlaying() const { return _isPlaying; }

    Weak<AudioSource> source;
    /// The request for its clip, which is released with the holder.
    OperationHandle<AudioClip> clipLoad;

    Event<> OnStart;
    Event<> OnComplete;

private:
    void WhenWoken() override;
    void Update() override;

    bool _isPlaying = false;
};

}  // namespace Fernhollow
