#pragma once

#include <vector>

#include "Core/AnimationStateMachine/IStateAction.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {
namespace Engine {
class AudioSource;
class SkeletonGraphic;
class TimelinePlayer;
}  // namespace Engine
class AssetsManager;
class IStateMachine;
class Timer;

/// Plays the sequences of a machine's current state on a skeleton, now and then with an insert on top, and moves the
/// machine on when a state that has a successor ends.
class StateMachineView final : public Component {
public:
    StateMachineView();

    void Construct(AssetsManager& assetManager);

    /// Null is logged, and shows nothing.
    void SetModel(IStateMachine* stateMachine);
    /// Plays the current state from its beginning.
    void RefreshState();
    /// Stops playing and releases the sequences.
    void Clear();
    /// The same for good: it no longer listens to anything.
    void Reset();

    Weak<TimelinePlayer> SequencePlayer;
    Weak<SkeletonGraphic> Skeleton;
    Weak<Engine::AudioSource> AudioSource;

private:
    struct SequenceData {
        Ref<Timeline> Sequence;
        bool Loop = false;
        StateId NextState;
        std::optional<PointRange<float>> InsertDelay;
        std::vector<SequenceRef> Inserts;
    };

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { Reset(); }

    void AddSequence(const SequenceRef& reference, SequenceData data);
    void PopSequence();
    void PlaySequence();
    void StartInsertsTimer();
    void StopInsertsTimer();
    void OnSequenceStopped();
    void OnTimerInsertsComplete();

    Weak<AssetsManager> _assetManager;
    Ref<IStateMachine> _stateMachine;
    Ref<IStateAction> _currentState;
    /// The state's sequence, and above it the insert that is playing.
    std::vector<SequenceData> _sequencesStack;
    Ref<Timer> _insertsTimer;
    bool _enabled = false;
};

}  // namespace Fernhollow
