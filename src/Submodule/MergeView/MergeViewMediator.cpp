/*
 * Connects the merge screen's scene objects to the game services. The activation flag drives it:
 * when the flag is raised, ShowBoard builds the views and starts following item and cover events,
 * and when it drops, HideBoard takes both down. Input is switched by the same flag together with
 * the UI's active window. Commands from the item panel arrive through the screen model, and those
 * that cost something take the payment first, then change the item and force a save, or open the
 * bank when the payment fails.
 */
#include "Submodule/MergeView/MergeViewMediator.h"

#include "Core/Bank/BankTypes.h"
#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Bubbles/MergeCoverBubbleBehaviour.h"
#include "Core/Merge/Droppers/MergeItemDropperCooldownBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeBackgroundManager.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Core/Merge/Selling/MergeSellItemsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics/Image.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Submodule/MergeView/Board/BoardView.h"
#include "Submodule/MergeView/Board/TileLayerView.h"
#include "Submodule/MergeView/Input/IMergeDragInput.h"
#include "Submodule/MergeView/Input/MergeDragController.h"
#include "Submodule/MergeView/Input/MergeSelectionController.h"
#include "Submodule/MergeView/Items/ViewItemsManager.h"
#include "Submodule/MergeView/MergeViewActivationManager.h"
#include "Submodule/MergeView/MergeViewAnimator.h"
#include "Submodule/MergeView/MergeViewSettings.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/MVVM/ViewModelContainer.h"
#include "Subsystem/Save/AutoSaveManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void MergeViewMediator::Construct(AssetsManager& assetsManager, MergeBackgroundManager& mergeBackgroundManager,
                                  MergeDragController& mergeDragController) {
    _settings = assetsManager.RequireModuleSettings<MergeViewSettings>();
    _mergeBackgroundManager = mergeBackgroundManager;
    _mergeDragController = mergeDragController;
    // The scene references are passed on here, so they have to be filled in before Construct runs;
    // BoardView is even dereferenced.
    mergeBackgroundManager.SetDependency(BackgroundImage, BackgroundImageRaw);
    mergeDragController.SetDependency(MergeCamera, *BoardView);
}

void MergeViewMediator::WhenStarted() {
    ListenToServices();
    ListenToCommands();
    SetupTiles();
    _rewardsQueue->SetRewardAnchor(RewardSpawnAnchor);
    MergeScreenView->Init();
    MergeScreenView->SetModel(_mergeScreenModel);
    // The flag may have been raised before the listener was added, so its present value is applied
    // by hand. This comes last, because showing the board needs the listeners, tiles and screen
    // model set up above. With the flag down it runs the hiding path instead.
    OnMergeViewActiveChanged(_mergeViewActivationManager->Active());
}

void MergeViewMediator::WhenDestroyed() {
    // The drag controller is only set in Construct, so without one there is no board to take down.
    if (_mergeDragController) OnMergeViewActiveChanged(false);
}

// These listeners are registered under the mediator itself, so StopFollowingItems, which removes
// those of the views manager, leaves them in place while the board is hidden.
void MergeViewMediator::ListenToServices() {
    _itemsManager->OnItemCreatedAndSetted.Add(this, &MergeViewMediator::HandleOnItemCreateAndSetted);
    _selectionController->OnSelected.Add(this, &MergeViewMediator::HandleSelect);
    _mergeSellItemsManager->OnItemSelled.Add(this, [this](EntityInstance& item) {
        _mergeViewAnimator->ItemSelledAnimation(item);
        _mergeDragController->HandleItemSelled(item);
    });
    _mergeSellItemsManager->OnItemSellUndo.Add(
        this, [this](EntityInstance& item) { _mergeViewAnimator->ItemSellUndoAnimation(item); });
    _mergeViewActivationManager->OnActiveChanged.Add(this, &MergeViewMediator::OnMergeViewActiveChanged);
    _uiManager->OnWindowOpened.Add(this, &MergeViewMediator::DisableInput);
    _uiManager->OnWindowClosed.Add(this, &MergeViewMediator::EnableInput);
    _boardsManager->OnBoardChanged.Add(this, &MergeViewMediator::HandleBoardChanged);
}

void MergeViewMediator::ListenToCommands() {
    MergeScreenModel& screen = *_mergeScreenModel;
    screen.OnClickInfo.Add(this, &MergeViewMediator::HandleShowInfo);
    screen.OnClickSkipSpawner.Add(this, &MergeViewMediator::HandleSkipSpawner);
    screen.OnClickPopBubble.Add(this, &MergeViewMediator::HandlePopBubble);
    screen.OnClickSkipBlocker.Add(this, &MergeViewMediator::HandleSkipBlocker);
    screen.OnClickOpenBlocker.Add(this, &MergeViewMediator::HandleOpenBlocker);
    screen.OnClickSkipDropper.Add(this, &MergeViewMediator::HandleSkipDropper);
}

void MergeViewMediator::HandleOnItemCreateAndSetted(EntityInstance& item, BoardCell& cell, bool withAnimation) {
    // An item whose cell has no view gets no flight, as the animator returns early when ViewOf
    // gives null.
    _mergeViewAnimator->ItemCreatedAndSetted(item, cell, *BoardView, withAnimation);
}

void MergeViewMediator::HandleSelect(EntityInstance* item) {
    // Null is passed on too, and clears the selected item in the screen model.
    _mergeScreenModel->SetSelectedItem(item);
}

// The event is also raised when the value stays the same, so both paths have to bear being run
// twice in a row.
void MergeViewMediator::OnMergeViewActiveChanged(bool active) {
    _mergeDragController->SetActive(active);
    if (active) {
        ShowBoard();
        return EnableInput();
    }
    HideBoard();
    DisableInput();
}

void MergeViewMediator::ShowBoard() {
    _mergeScreenModel->InvokeChanged();
    BoardView->SetupBoard(*_boardsManager->currentBoard);
    // The selection outlives the screen, but its frame was on a cell view that has gone back to the pool.
    Reselect();
    _mergeBackgroundManager->Show();

    // Old listeners are removed before new ones are added. If the flag were raised twice without
    // this, CreateItemView would run twice for one new item.
    StopFollowingItems();
    ViewItemsManager* views = _viewItemsManager;
    _itemsManager->OnItemCreatedPosition.Add(views, &ViewItemsManager::CreateItemView);
    // The lambda leaves the second parameter at its default of false, so the view shrinks away
    // instead of vanishing. It is registered under the views manager so that RemoveAll finds it.
    _itemsManager->OnItemDestroyed.Add(views, [views](EntityInstance& item) { views->DestroyItemView(item); });
    _itemsManager->OnCoverCreated.Add(views, &ViewItemsManager::CreateCoverView);
    _itemsManager->OnCoverDestroyed.Add(views, &ViewItemsManager::DestroyCoverView);
}

void MergeViewMediator::HideBoard() {
    BoardView->ClearBoard();
    _mergeSellItemsManager->CompleteSell();
    _mergeBackgroundManager->Hide();
    // The listeners go last, so that an item destroyed while the sale is being completed still has
    // its view taken away.
    StopFollowingItems();
}

void MergeViewMediator::StopFollowingItems() {
    _itemsManager->OnItemCreatedPosition.RemoveAll(_viewItemsManager);
    _itemsManager->OnItemDestroyed.RemoveAll(_viewItemsManager);
    _itemsManager->OnCoverCreated.RemoveAll(_viewItemsManager);
    _itemsManager->OnCoverDestroyed.RemoveAll(_viewItemsManager);
}

bool MergeViewMediator::InputAllowed() const {
    return _mergeViewActivationManager->Active() && !_uiManager->activeWindow();
}

// Both input methods ask InputAllowed again instead of relying on the event that called them. If
// one window closes while another is active, activeWindow() is still set and the board stays out
// of reach.
void MergeViewMediator::EnableInput() {
    if (InputAllowed()) _mergeDragInput->Enable();
}

void MergeViewMediator::DisableInput() {
    if (!InputAllowed()) _mergeDragInput->Disable();
}

void MergeViewMediator::HandleBoardChanged() {
    // Without the event, HideBoard does not run here; only the flag and the drag controller are
    // switched off. The next SetActive(true) then builds the views from the new current board.
    _mergeViewActivationManager->SetActiveWithoutNotify(false);
    _mergeDragController->SetActive(false);
    SetupTiles();
}

void MergeViewMediator::SetupTiles() {
    // The tile layer is optional, and a scene without one skips this step.
    if (TileLayerView) TileLayerView->SetupLayers(*_boardsManager->currentBoard);
}

void MergeViewMediator::HandleShowInfo() {
    // What drops into the cell of a sold item reaches the panel without having been selected on the board.
    if (EntityInstance* item = _mergeScreenModel->selectedItem)
        _uiManager->Show(MergeWindowType::MERGE_CHAIN_WINDOW, item);
}

void MergeViewMediator::HandleSkipSpawner() {
    const EntityInstance* item = _selectionController->SelectedItem();
    auto* recharge = item ? item->GetBehaviour<MergeItemSpawnerCooldownBehaviour>() : nullptr;
    // Nothing happens without a selected item, without the cooldown behaviour, or when no cooldown
    // is running.
    if (!recharge || !recharge->cooldown) return;
    // A false result is taken as a failed payment: the bank opens, and neither the panel nor the
    // save is touched.
    if (!_mergeCoreManager->OnSkipSpawner(*recharge)) return OpenBank();
    Reselect();
    SaveNow();
}

void MergeViewMediator::HandleSkipDropper(MergeItemDropperCooldownBehaviour& dropper) {
    const auto price = New<ResourceQuestElement>(GameResourceType::Crystals, dropper.GetSkipPrice());
    // The price is put together here because GetSkipPrice gives a plain amount for a dropper,
    // while bubbles and blockers give a whole price element. Capturing by reference works as Buy
    // calls the lambda before it returns.
    Buy(*price, "SkipDropper", [&] { dropper.SkipTimer(); });
}

void MergeViewMediator::HandlePopBubble(MergeCoverBubbleBehaviour& bubble) {
    Buy(*bubble.GetSkipPrice(), "PopBubble", [&] { bubble.ClaimBubble(); });
}

void MergeViewMediator::HandleSkipBlocker(MergeItemSpawnerBlockerBehaviour& blocker) {
    Buy(*blocker.GetSkipPrice(), "SkipBlocker", [&] { blocker.SkipUnlocking(); });
}

void MergeViewMediator::HandleOpenBlocker(MergeItemSpawnerBlockerBehaviour& blocker) {
    // Starting to unlock takes no payment here, so this bypasses Buy and does its own refresh and
    // save.
    blocker.TryStartUnlocking();
    Reselect();
    SaveNow();
}

void MergeViewMediator::Buy(QuestElement& price, const std::string& reason, const std::function<void()>& deliver) {
    // Payment comes before delivery: if it is refused, deliver never runs and the item stays as it
    // was.
    if (!_gameResourcesManager->TakeResource(price, reason)) return OpenBank();
    Reselect();
    deliver();
    // Saving after delivery puts the payment and what it bought into the same save.
    SaveNow();
}

void MergeViewMediator::Reselect() {
    const EntityInstance* item = _selectionController->SelectedItem();
    // The cell view is looked up anew each time, since the earlier one may have been returned to
    // its pool. With no selected item, null is passed and the selection is cleared.
    _selectionController->SelectCell(item ? BoardView->ViewOf(MergeItemBaseBehaviour::Of(*item).FindCell()) : nullptr);
}

void MergeViewMediator::SaveNow() {
    // The mark is set before the save is forced, so that it is already in place when saving
    // starts.
    _mergeCoreManager->SetDirty(true);
    _autoSaveManager->ForceAutosave();
}

void MergeViewMediator::OpenBank() {
    // The category is handed to the window as its model, which is why it is cast to IModel.
    _uiManager->Show(BankWindowType::BankGroupsList, Cast<IModel>(_settings->bankSupplyCurrencyCategory));
}

DESCRIBE(MergeViewMediator) {
    using Self = MergeViewMediator;
    // The strings are separate from the members, so renaming a member leaves the name it is
    // described under unchanged.
    type.Field("TileLayerView", &Self::TileLayerView)
        .Field("MergeScreenView", &Self::MergeScreenView)
        .Field("RewardSpawnAnchor", &Self::RewardSpawnAnchor)
        .Field("BackgroundImage", &Self::BackgroundImage)
        .Field("BackgroundImageRaw", &Self::BackgroundImageRaw)
        .Field("BoardView", &Self::BoardView)
        .Field("MergeCamera", &Self::MergeCamera);
    // The settings, background manager and drag controller are missing from this list because
    // Construct sets them. A new service field needs an entry here or an assignment there.
    type.Inject(&Self::_mergeViewActivationManager)
        .Inject(&Self::_mergeCoreManager)
        .Inject(&Self::_mergeViewAnimator)
        .Inject(&Self::_boardsManager)
        .Inject(&Self::_rewardsQueue)
        .Inject(&Self::_itemsManager)
        .Inject(&Self::_viewItemsManager)
        .Inject(&Self::_mergeSellItemsManager)
        .Inject(&Self::_selectionController)
        .Inject(&Self::_mergeScreenModel)
        .Inject(&Self::_mergeDragInput)
        .Inject(&Self::_uiManager)
        .Inject(&Self::_gameResourcesManager)
        .Inject(&Self::_autoSaveManager);
}

}  // namespace Fernhollow
