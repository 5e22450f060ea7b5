#pragma once

#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"

namespace Fernhollow {

class IPlayerLevelProvider;

class MergeCoverLevelSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
    std::optional<SettingsRequire> Require() const override {
        return SettingsRequire{TypeOf<MergeCoverBaseSettings>()};
    }

    int UnlockLevel = 0;
};

/// A cover that opens at a player level. It waits until the board is on screen, so that the player sees it go.
class MergeCoverLevelBehaviour final : public EntityBehaviour {
public:
    explicit MergeCoverLevelBehaviour(MergeCoverLevelSettings& levelSettings) : settings(levelSettings) {}
    void Construct(ItemsManager& itemsManager, IPlayerLevelProvider& levelProvider);

    void Init() override;
    void Dispose() override;

    const Ref<MergeCoverLevelSettings> settings;
    Weak<MergeCoverBaseBehaviour> cover;

private:
    void WatchLevel();
    void StopWatchingLevel();
    void OpenIfReached();

    Weak<ItemsManager> _itemsManager;
    Weak<IPlayerLevelProvider> _levelProvider;
};

}  // namespace Fernhollow
