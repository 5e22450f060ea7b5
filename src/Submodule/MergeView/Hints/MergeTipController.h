#pragma once

#include "Engine/Object/IDisposable.h"
#include "Submodule/MergeView/Hints/MergePairs.h"

namespace Fernhollow {

class AssetsManager;
class BoardsManager;
class FXManager;
class ItemsManager;
class MergeViewActivationManager;
class MergeViewAnimator;
class MergeViewSettings;
class Timer;

/// Every so often bounces two items that could be merged; the same two a few times, before it looks again.
class MergeTipController final : public IDisposable {
public:
    MergeTipController(MergeViewActivationManager& mergeViewActivationManager, MergeViewAnimator& mergeViewAnimator,
                       BoardsManager& boardsManager, ItemsManager& itemsManager, FXManager& fxManager,
                       AssetsManager& assetsManager);

    void Dispose() override;

    bool Enabled = true;

private:
    void HandleTimeElapsed();
    void HandleItemDispose(EntityInstance& item);

    MergeViewActivationManager& _mergeViewActivationManager;
    MergeViewAnimator& _mergeViewAnimator;
    BoardsManager& _boardsManager;
    ItemsManager& _itemsManager;
    const MergeViewSettings& _settings;
    Ref<Timer> _timer;
    MergePairFinder _finder;
    std::optional<MergePair> _pair;
    /// The bounces that are left for the pair.
    int _cycle = 0;
};

}  // namespace Fernhollow
