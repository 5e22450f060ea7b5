#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Object/OrderedSet.h"
#include "Engine/Scene/Component.h"
#include "Subsystem/Audio/SoundSlot.h"

namespace Fernhollow {

class PetQuestController;
class PetQuestViewSettings;
class SoundCoreManager;

/// Makes an event of granting a wish: the sound and the burst come first, and the wish is granted a moment later.
class PetQuestsVfxAndAnimation final : public Component {
public:
    void Construct(SoundCoreManager& soundCoreManager);

    /// Keeps the places whose wish can be granted moving.
    void Refresh();
    /// A place that is waiting already ignores this.
    Task<> CompleteQuest(int index);

    Weak<PetQuestController> petQuestController;
    int questCompletionDelayMs = 600;
    std::vector<Weak<PetQuestViewSettings>> questsSettings;
    SoundSlot completeQuestSoundSlot = SoundSlot::LocationQuestMobComplete;

private:
    void WhenWoken() override;
    void WhenEnabled() override { Refresh(); }

    bool IsReady(int index) const;

    Weak<SoundCoreManager> _soundCoreManager;
    OrderedSet<int> _waiting;
};

}  // namespace Fernhollow
