#pragma once

#include "Subsystem/Audio/SoundSlot.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

class Quest;
class SoundCoreManager;

/// Plays a sound when its quest is completed while it is on screen. Its model is a `Quest` or a `PetQuestModel`.
class QuestCompleteSound final : public ViewModel {
public:
    void Construct(SoundCoreManager& soundCoreManager);

    /// No model leaves it as it is.
    void SetModel(IModel* model) override;
    void Refresh() override;
    void Dispose() override;

    SoundSlot CompleteSoundSlot = SoundSlot::None;

private:
    void WhenEnabled() override { Refresh(); }
    void WhenDisabled() override { StopListening(); }
    void WhenDestroyed() override { Dispose(); }

    void StopListening();
    void PlayQuestCompleteSound();

    Weak<SoundCoreManager> _soundCoreManager;
    Weak<Quest> _quest;
};

}  // namespace Fernhollow
