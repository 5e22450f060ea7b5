/*
 * Chooses, runs and records tutorial chains. Load builds the list of uncompleted chains, so it
 * comes before any trigger can start one. A trigger either resumes the active chain or starts the
 * first one that fits; RunStep listens to the step, whose completion leads to the next step or to
 * the end of the chain, which offers another trigger. Steps and listeners can call back in here,
 * so the active chain, step and index are set before they run and checked again afterwards.
 */
#include "General/Tutorials/TutorialsManager.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/TutorialTriggerType.h"
#include "General/Tutorials/TutorialsSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

TutorialsManager::TutorialsManager(SaveManager& saveManager, TutorialChain::Factory& chainFactory,
                                   AssetsManager& assetsManager)
    : _saveManager(saveManager),
      _chainFactory(chainFactory),
      _settings(assetsManager.RequireModuleSettings<TutorialsSettings>()),
      _save(saveManager.Get<TutorialsSave>()) {}

void TutorialsManager::Load() {
    for (const auto& chain : _settings.Chains) {
        if (!IsChainCompleted(chain->ID)) _chains.push_back(_chainFactory.Create(*chain));
    }
}

void TutorialsManager::Save() {
    _saveManager.Set(_save);
}

void TutorialsManager::Dispose() {
    if (_activeStep) _activeStep->OnComplete.RemoveAll(this);
    OnTutorialStepStart.Clear();
    OnTutorialStepComplete.Clear();
}

bool TutorialsManager::IsChainCompleted(const std::string& chainID) const {
    return Contains(_save.completed, chainID);
}

void TutorialsManager::TryStartTutorial(const MultiEnum& trigger) {
    // A trigger that comes while a step runs or a lock is held is dropped, not kept for later.
    if (!_lockedBy.empty() || _activeStep) return;
    if (_activeChain) {
        // The chain is between steps because its next one could not start yet. Any trigger makes
        // it try again, whether the chain lists it or not.
        TryStartStep(*_activeChain, _activeStepIndex);
    } else {
        StartFirstChain(trigger);
    }
}

void TutorialsManager::StartFirstChain(const MultiEnum& trigger) {
    for (const auto& chain : Snapshot(_chains)) {
        // A chain that ends offers a trigger of its own, which may have run any of the later ones.
        if (_activeChain) return;
        // The loop runs over a copy, which may still hold chains completed since it was made.
        if (!Contains(_chains, chain)) continue;

        // Asked before the trigger is looked at, so a chain that can be skipped is recorded as
        // completed whatever the trigger was.
        if (chain->CanSkip()) {
            CompleteCurrentChain(*chain);
            continue;
        }
        if (_justSkipped.Contains(chain) || !chain->IsStartTrigger(trigger) || !chain->CanStart()) continue;
        if (!TryStartStep(*chain, 0)) continue;
        // The chain may have run to its end inside TryStartStep. A lock taken then would have no
        // active chain whose end could free it.
        if (_activeChain == chain) _saveManager.LockBy(this);
        return;
    }
}

bool TutorialsManager::TryStartStep(TutorialChain& chain, int index) {
    const auto& steps = chain.Steps();
    if (steps.empty()) Log::Error("Tutorial chain {0} has no steps", chain.ID());
    if (!HasIndex(steps, index)) return false;

    for (; index < CountOf(steps); ++index) {
        // Asked before CanSkip, so a step that cannot start holds up the chain even if it could be
        // skipped. Steps passed over so far are not remembered: if 0 is skipped and 1 cannot
        // start, the next try begins at 0 again.
        if (!steps[index]->CanStart()) return false;
        if (steps[index]->CanSkip()) continue;
        RunStep(chain, index);
        return true;
    }
    // Reached when all the remaining steps were skipped.
    FinishChain(chain);
    return false;
}

void TutorialsManager::RunStep(TutorialChain& chain, int index) {
    TutorialStep& step = *chain.Steps()[index];
    _activeChain = chain;
    _activeStep = step;
    _activeStepIndex = index;
    // Subscribed before the start, since a step that waits for nothing completes inside StartStep.
    step.OnComplete.Add(this, &TutorialsManager::HandleTutorialStepComplete);
    step.StartStep();

    // By now another step, or another chain, may be the active one.
    if (!Contains(_save.startedChains, chain.ID())) {
        _save.startedChains.push_back(chain.ID());
        SetDirty(true);
        OnTutorialChainStart(chain.ID());
    }
    OnTutorialStepStart(chain.ID(), index);
    Log::Temp("Step started {0}", step.Name());
}

void TutorialsManager::HandleTutorialStepComplete() {
    if (!_activeStep) {
        Log::Error("Tutorial step is null");
        return;
    }
    Log::Temp("Step completed {0}", _activeStep->Name());
    _activeStep->OnComplete.RemoveAll(this);
    _activeStep = nullptr;

    TutorialChain& chain = *_activeChain;
    // Listeners get the index of the finished step while the field already points past it: after
    // step 1 they receive 1 and the field is 2. A trigger offered by a listener therefore resumes
    // at the next step.
    OnTutorialStepComplete(chain.ID(), _activeStepIndex++);
    // A listener may have ended this chain or started its next step; going on would advance it a
    // second time.
    if (_activeChain != &chain || _activeStep) return;

    if (HasIndex(chain.Steps(), _activeStepIndex)) {
        TryStartStep(chain, _activeStepIndex);
    } else {
        FinishChain(chain);
    }
}

void TutorialsManager::SkipCurrentChain(bool withCompletion) {
    if (!_activeChain) return;
    TutorialChain& chain = *_activeChain;
    AbandonActiveStep();
    // Without completion the chain stays in the list, and a later trigger can start it again from
    // its first step.
    if (withCompletion) RecordCompleted(chain);
    DropActiveChain();

    // Keeps the search that follows from starting the same chain again at once. The guard lets the
    // mark be removed even if that search fails.
    _justSkipped.Add(&chain);
    Guarded([this] { TryStartTutorial(TutorialTriggerType::TutorialChainFinished); });
    _justSkipped.Remove(&chain);
}

void TutorialsManager::SkipAllTutorials() {
    AbandonActiveStep();
    // Goes over a copy, because RecordCompleted takes each chain out of the list.
    for (const auto& chain : Snapshot(_chains)) RecordCompleted(*chain);
    DropActiveChain();
    SetDirty(true);
}

void TutorialsManager::AbandonActiveStep() {
    if (!_activeStep) return;
    // Comes before ForceComplete, which raises OnComplete and would otherwise start the next step
    // of the chain being left.
    _activeStep->OnComplete.RemoveAll(this);
    _activeStep->ForceComplete();
    _activeStep = nullptr;
}

void TutorialsManager::FinishChain(TutorialChain& chain) {
    // The chain is recorded and dropped before the new trigger, which would otherwise find it
    // active and try to resume it.
    CompleteCurrentChain(chain);
    TryStartTutorial(TutorialTriggerType::TutorialChainFinished);
}

void TutorialsManager::CompleteCurrentChain(TutorialChain& chain) {
    RecordCompleted(chain);
    // Frees the lock that StartFirstChain took, so Save is not called while this manager still
    // holds it.
    DropActiveChain();
    _saveManager.Save();
}

void TutorialsManager::RecordCompleted(TutorialChain& chain) {
    _save.completed.push_back(chain.ID());
    RemoveFirst(_chains, &chain);
    SetDirty(true);
}

void TutorialsManager::DropActiveChain() {
    _activeChain = nullptr;
    _activeStepIndex = 0;
    _saveManager.FreeBy(this);
}

DESCRIBE(TutorialsSave, "Fernhollow.General.Tutorials.TutorialsSave") {
    type.Field("startedChains", &TutorialsSave::startedChains).Field("completed", &TutorialsSave::completed);
}

DESCRIBE(TutorialsManager) {}

}  // namespace Fernhollow
