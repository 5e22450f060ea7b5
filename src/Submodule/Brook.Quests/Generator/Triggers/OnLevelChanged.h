#pragma once

#include "Engine/Object/Ref.h"
#include "Submodule/Brook.Quests/Generator/Triggers/IQuestGeneratorTrigger.h"

namespace Fernhollow {

class IPlayerLevelProvider;

/// Fires at each level gained, except the one that brings its own bucket in.
class OnLevelChanged final : public IQuestGeneratorTrigger {
public:
    void Construct(IPlayerLevelProvider& playerLevelProvider);
    void Init() override;
    void Dispose() override;

private:
    void HandleLevelChanged() { OnTriggered(); }

    Weak<IPlayerLevelProvider> _playerLevelProvider;
};

}  // namespace Fernhollow
