#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/OrderedSet.h"
#include "General/Tutorials/TutorialChain.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class SaveManager;
class TutorialsSettings;

class TutorialsSave final : public SaveObject {
public:
    std::vector<std::string> startedChains;
    std::vector<std::string> completed;
};

/// Runs the tutorial chains, one at a time. Saving is locked from the start of a chain to its end, so a game that is
/// interrupted comes back as it was before the chain, and the chain starts over.
class TutorialsManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    TutorialsManager(SaveManager& saveManager, TutorialChain::Factory& chainFactory, AssetsManager& assetsManager);

    /// Starts the first chain that takes the trigger, or retries the step that the active chain is waiting to start.
    void TryStartTutorial(const MultiEnum& trigger);
    /// Without completion, the chain can start again on a later trigger.
    void SkipCurrentChain(bool withCompletion);
    void SkipAllTutorials();

    /// Triggers are dropped while anyone holds a lock.
    void LockBy(const Object* holder) { _lockedBy.Add(holder); }
    void FreeBy(const Object* holder) { _lockedBy.Remove(holder); }
    const OrderedSet<const Object*>& LockedBy() const { return _lockedBy; }

    bool IsChainCompleted(const std::string& chainID) const;
    /// Also true while the chain waits for the start condition of a step.
    bool IsActiveTutorial() const { return _activeChain; }
    const TutorialChain* ActiveChain() const { return _activeChain; }
    const TutorialStep* ActiveStep() const { return _activeStep; }
    int ActiveStepIndex() const { return _activeStepIndex; }

    int Priority() const override { return 1; }
    void Load() override;
    void Save() override;
    void Dispose() override;

    /// Only for the first start of a chain, ever.
    Event<const std::string&> OnTutorialChainStart;
    /// With the chain's ID and the step's index. A step that completes at once is announced after its completion.
    Event<const std::string&, int> OnTutorialStepStart;
    Event<const std::string&, int> OnTutorialStepComplete;

private:
    void StartFirstChain(const MultiEnum& trigger);
    bool TryStartStep(TutorialChain& chain, int index);
    void RunStep(TutorialChain& chain, int index);
    void HandleTutorialStepComplete();
    void AbandonActiveStep();
    void FinishChain(TutorialChain& chain);
    /// The chain counts as the current one while it completes, whether or not it had started.
    void CompleteCurrentChain(TutorialChain& chain);
    void RecordCompleted(TutorialChain& chain);
    void DropActiveChain();

    SaveManager& _saveManager;
    TutorialChain::Factory& _chainFactory;
    const TutorialsSettings& _settings;
    TutorialsSave& _save;
    OrderedSet<const Object*> _lockedBy;

    /// Those not completed yet, in the order of the settings.
    std::vector<Ref<TutorialChain>> _chains;
    /// The chains whose skip is being announced. One that skips itself would otherwise restart without end.
    OrderedSet<const TutorialChain*> _justSkipped;
    Ref<TutorialChain> _activeChain;
    Ref<TutorialStep> _activeStep;
    int _activeStepIndex = 0;
};

}  // namespace Fernhollow
