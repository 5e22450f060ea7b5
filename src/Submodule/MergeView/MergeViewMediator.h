#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class Camera;
class Image;
}  // namespace Engine
class AssetsManager;
class AutoSaveManager;
class BoardCell;
class BoardsManager;
class BoardView;
class EntityInstance;
class GameResourcesManager;
class IMergeDragInput;
class ItemsManager;
class MergeBackgroundManager;
class MergeCoreManager;
class MergeCoverBubbleBehaviour;
class MergeDragController;
class MergeItemDropperCooldownBehaviour;
class MergeItemSpawnerBlockerBehaviour;
class MergeScreenModel;
class MergeSelectionController;
class MergeSellItemsManager;
class MergeViewActivationManager;
class MergeViewAnimator;
class MergeViewSettings;
class QuestElement;
class RewardsQueueManager;
class TileLayerView;
class UIManager;
class ViewItemsManager;
class ViewModelContainer;

/// Joins the merge screen to the services: builds the board's views when it is shown and takes them down when it is
/// left, keeps the finger off the board under a window, and carries out the commands of the item panel.
class MergeViewMediator final : public Component {
public:
    void Construct(AssetsManager& assetsManager, MergeBackgroundManager& mergeBackgroundManager,
                   MergeDragController& mergeDragController);

private:
    friend Description<MergeViewMediator>;

    void WhenStarted() override;
    void WhenDestroyed() override;

    void ListenToServices();
    void ListenToCommands();

    void HandleOnItemCreateAndSetted(EntityInstance& item, BoardCell& cell, bool withAnimation);
    void HandleSelect(EntityInstance* item);
    void OnMergeViewActiveChanged(bool active);
    void ShowBoard();
    void HideBoard();
    void StopFollowingItems();
    /// The finger reaches the board only while it is shown and no window lies over it.
    bool InputAllowed() const;
    void EnableInput();
    void DisableInput();
    void HandleBoardChanged();
    void SetupTiles();

    void HandleShowInfo();
    void HandleSkipSpawner();
    void HandleSkipDropper(MergeItemDropperCooldownBehaviour& dropper);
    void HandlePopBubble(MergeCoverBubbleBehaviour& bubble);
    void HandleSkipBlocker(MergeItemSpawnerBlockerBehaviour& blocker);
    void HandleOpenBlocker(MergeItemSpawnerBlockerBehaviour& blocker);
    /// Takes the price and does what it pays for, or opens the bank.
    void Buy(QuestElement& price, const std::string& reason, const std::function<void()>& deliver);
    /// Selects the selected item again, so that the panel shows its new state.
    void Reselect();
    void SaveNow();
    void OpenBank();

    Weak<Fernhollow::TileLayerView> TileLayerView;
    Weak<ViewModelContainer> MergeScreenView;
    Weak<SceneObject> RewardSpawnAnchor;
    Weak<Image> BackgroundImage;
    Weak<Image> BackgroundImageRaw;
    Weak<Fernhollow::BoardView> BoardView;
    Weak<Camera> MergeCamera;

    Weak<MergeViewSettings> _settings;
    Weak<MergeViewActivationManager> _mergeViewActivationManager;
    Weak<MergeCoreManager> _mergeCoreManager;
    Weak<MergeViewAnimator> _mergeViewAnimator;
    Weak<BoardsManager> _boardsManager;
    Weak<RewardsQueueManager> _rewardsQueue;
    Weak<ItemsManager> _itemsManager;
    Weak<ViewItemsManager> _viewItemsManager;
    Weak<MergeSellItemsManager> _mergeSellItemsManager;
    Weak<MergeSelectionController> _selectionController;
    Weak<MergeScreenModel> _mergeScreenModel;
    Weak<MergeBackgroundManager> _mergeBackgroundManager;
    Weak<MergeDragController> _mergeDragController;
    Weak<IMergeDragInput> _mergeDragInput;
    Weak<UIManager> _uiManager;
    Weak<GameResourcesManager> _gameResourcesManager;
    Weak<AutoSaveManager> _autoSaveManager;
};

}  // namespace Fernhollow
