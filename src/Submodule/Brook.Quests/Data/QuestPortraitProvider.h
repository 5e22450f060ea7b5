#pragma once

#include "Submodule/Brook.Quests/Data/IQuestPortraitProvider.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class AssetsManager;

class QuestPortraitsSettings final : public ModuleSettings {
public:
    /// Of two entries for one giver, the first is shown.
    std::vector<PortraitData> QuestPortraits;
};

/// The portraits of the settings; none when those are missing.
class QuestPortraitProvider final : public IQuestPortraitProvider {
public:
    explicit QuestPortraitProvider(AssetsManager& assetsManager);

    Sprite* Get(const Quest& quest) const override;
    const std::vector<PortraitData>& Portraits() const override { return _portraits; }

private:
    std::vector<PortraitData> _portraits;
};

}  // namespace Fernhollow
