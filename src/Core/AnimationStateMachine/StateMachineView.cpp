/*
 * Plays a machine's current state from a stack of loaded sequences, with the state's own at the
 * bottom and an insert above it. A state change empties the stack and pushes the new state's
 * sequence, and the timer pushes a random insert. When a sequence stops, it moves the machine on,
 * plays again, or is popped to uncover the one beneath. Construct must run before a model with a
 * current state is set, because loading goes through the assets manager.
 */
#include "Core/AnimationStateMachine/StateMachineView.h"

#include "Architecture/Logger/Log.h"
#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Core/AnimationStateMachine/IStateMachine.h"
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Animation/Timeline/AudioTrack.h"
#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Reflection/Describe.h"
#include "RangeUtils/RangeExtensions.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

StateMachineView::StateMachineView() : _insertsTimer(New<Timer>()) {}

void StateMachineView::Construct(AssetsManager& assetManager) {
    _assetManager = assetManager;
}

void StateMachineView::SetModel(IStateMachine* stateMachine) {
    // Setting the model that is already in place leaves its animation running.
    if (stateMachine == _stateMachine) return;
    if (_stateMachine) _stateMachine->OnStateChanged.Remove(this, &StateMachineView::RefreshState);
    _stateMachine = stateMachine;
    if (_stateMachine) {
        _stateMachine->OnStateChanged.Add(this, &StateMachineView::RefreshState);
    } else {
        Log::Error("_stateMachine is null, model: {0}", _stateMachine);
    }
    // Needed for a null model too: this is what stops and releases the previous model's sequences.
    RefreshState();
}

void StateMachineView::RefreshState() {
    Clear();
    _currentState = _stateMachine ? _stateMachine->StateAction() : nullptr;
    if (!_currentState) return;
    AddSequence(_currentState->Animation(), {.Loop = _currentState->LoopAnimation(),
                                             .NextState = _currentState->NextState(),
                                             .InsertDelay = _currentState->InsertDelay(),
                                             .Inserts = _currentState->Inserts()});
}

void StateMachineView::Clear() {
    StopInsertsTimer();
    while (!_sequencesStack.empty()) PopSequence();
    if (!SequencePlayer) return;
    // The stack is already empty here, so if stopping raises OnStopped, the handler returns at
    // once instead of moving the machine on.
    SequencePlayer->Stop();
    SequencePlayer->timeline = nullptr;
}

void StateMachineView::Reset() {
    // The listeners go before Clear, so that nothing it stops can call back into this view.
    if (SequencePlayer) SequencePlayer->OnStopped.Remove(this, &StateMachineView::OnSequenceStopped);
    _insertsTimer->OnComplete.Remove(this, &StateMachineView::OnTimerInsertsComplete);
    if (_stateMachine) _stateMachine->OnStateChanged.Remove(this, &StateMachineView::RefreshState);
    Clear();
}

void StateMachineView::WhenWoken() {
    SequencePlayer->OnStopped.Add(this, &StateMachineView::OnSequenceStopped);
    _insertsTimer->OnComplete.Add(this, &StateMachineView::OnTimerInsertsComplete);
}

void StateMachineView::WhenEnabled() {
    _enabled = true;
    // A state set while the view was disabled has been loaded and stacked but not played, and this
    // starts it.
    if (!SequencePlayer->IsPlaying()) PlaySequence();
}

void StateMachineView::WhenDisabled() {
    // Cleared before the player stops, so that PlaySequence refuses to start anything if stopping
    // raises OnStopped.
    _enabled = false;
    if (SequencePlayer) SequencePlayer->Stop();
    StopInsertsTimer();
}

void StateMachineView::AddSequence(const SequenceRef& reference, SequenceData data) {
    data.Sequence = _assetManager->LoadAssetSync(reference);
    // A sequence that did not load is not stacked, which lets the other methods dereference the
    // Sequence of any entry.
    if (!data.Sequence) return;
    _sequencesStack.push_back(std::move(data));
    PlaySequence();
}

void StateMachineView::PopSequence() {
    if (_assetManager) _assetManager->ReleaseAsset(*_sequencesStack.back().Sequence);
    _sequencesStack.pop_back();
}

void StateMachineView::PlaySequence() {
    if (!_enabled || _sequencesStack.empty()) return;
    const SequenceData& top = _sequencesStack.back();
    for (const auto& track : top.Sequence->tracks) {
        if (track->Is<AudioTrack>()) {
            SequencePlayer->Bind(*track, AudioSource);
        } else {
            SequencePlayer->Bind(*track, Skeleton);
        }
    }
    SequencePlayer->timeline = top.Sequence;
    SequencePlayer->loop = top.Loop;
    SequencePlayer->Play();
    StartInsertsTimer();
}

void StateMachineView::StartInsertsTimer() {
    StopInsertsTimer();
    // An insert is stacked without a delay of its own, so no timer runs during it and inserts
    // cannot pile up. The next delay is drawn when the state's sequence plays again.
    if (_sequencesStack.empty() || !_sequencesStack.back().InsertDelay) return;
    _insertsTimer->Init(RangeExtensions::Random(*_sequencesStack.back().InsertDelay), 0, true, false);
    _insertsTimer->Start();
}

void StateMachineView::StopInsertsTimer() {
    if (_insertsTimer->IsActive()) _insertsTimer->Stop(false);
}

void StateMachineView::OnSequenceStopped() {
    if (_sequencesStack.empty()) return;
    const SequenceData& top = _sequencesStack.back();
    // The change event runs RefreshState, which empties the stack, so top must not be read after
    // this call.
    if (_stateMachine && _currentState && top.NextState.IsSet()) return _stateMachine->SetState(top.NextState);
    // With a looping idle and a blink on the stack, the blink is popped and the idle plays again.
    // A state that neither loops nor has a successor is popped as well, and then nothing plays.
    if (!top.Loop) PopSequence();
    PlaySequence();
}

void StateMachineView::OnTimerInsertsComplete() {
    if (_sequencesStack.empty() || _sequencesStack.back().Inserts.empty()) return;
    AddSequence(RandomUtils::ChoiceRandom(_sequencesStack.back().Inserts), {});
}

DESCRIBE(StateMachineView) {
    type.Field("SequencePlayer", &StateMachineView::SequencePlayer)
        .Field("Skeleton", &StateMachineView::Skeleton)
        .Field("AudioSource", &StateMachineView::AudioSource);
}

}  // namespace Fernhollow
