/*
 * Keeps one map building in step with the player's level and resources. Construct finds the
 * building, sets the locked state and asks for its look; WhenWoken relies on that when it
 * subscribes to clicks and to resource changes, which redraw the ticker. The _locked flag follows
 * the clouds, not the level: once set, it stays until CheckLock clears it, and meanwhile the
 * ticker is left alone.
 */
#include "Game/Map/Buildings/BuildingController.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Tween/GraphicTweens.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Map/Buildings/BuildingTicker.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

namespace {

/// The clouds wait for the map to get there.
constexpr float CloudDelay = 1;
constexpr float CloudFadeTime = 1;

}  // namespace

void BuildingController::Construct(BuildingsManager& buildingsManager, IPlayerLevelProvider& playerLevelProvider,
                                   GameResourcesManager& gameResourcesManager, AssetsManager& assetsManager) {
    _playerLevelProvider = playerLevelProvider;
    _gameResourcesManager = gameResourcesManager;
    _assetsManager = assetsManager;
    _building = buildingsManager.GetBuildingByID(ID());
    if (!_building) {
        Log::Error("Can't find building with id: {0}", ID());
        return GetObject().SetActive(false);
    }

    // Must come before _locked is set, because UpdateTicker returns at once while locked: this
    // call is what draws the locked view.
    _building->IsMaxLevel() ? _ticker->Hide() : UpdateTicker();
    _locked = !IsLevelReached();
    for (const auto& cloud : _clouds) cloud->GetObject().SetActive(_locked);
    _nonDrawingGraphic->raycastTarget = !_locked;
    UpdateView();
}

void BuildingController::WhenWoken() {
    _button->OnClick.Add(this, &BuildingController::HandleClick);
    _ticker->OnTickerClick.Add(this, &BuildingController::HandleClick);
    _gameResourcesManager->OnResourceChanged.Add(this,
                                                 [this](GameResourceType, int, const std::string&) { UpdateTicker(); });
    // The player has been earning since the game loaded.
    UpdateTicker();
}

bool BuildingController::IsLevelReached() const {
    return _playerLevelProvider->Get() >= _building->RequiredPlayerLevel();
}

bool BuildingController::IsReadyToUpgrade() const {
    // The null test comes first, since IsLevelReached reads the building without checking it.
    return _building && IsLevelReached() && !_building->IsMaxLevel() && _building->CurrentQuest().CanBeComplete;
}

Rect BuildingController::PlateRect(const SceneObject& space) const {
    // The corners are placed in the parent's space from the plate's position alone, leaving out
    // its own scale. With the plate at (100, 50) and a rect from (-40, -10) to (40, 10), they are
    // (60, 40) and (140, 60) there.
    const SceneObject& holder = *Plate->Parent();
    const Vec2 at = Plate->LocalPosition();
    const Rect own = Plate->LocalRect();
    return {space.InverseTransformPoint(holder.TransformPoint(at + own.min)),
            space.InverseTransformPoint(holder.TransformPoint(at + own.max))};
}

void BuildingController::HandleClick() {
    if (IsLevelReached()) OnBuildingClick(ID());
}

void BuildingController::ShowHideTicker(bool show) {
    if (_locked || !_building) return;
    if (!show || _building->IsMaxLevel()) return _ticker->Hide();
    _ticker->Show();
    UpdateTicker();
}

void BuildingController::UpdateTicker() {
    if (_locked) return;
    if (!IsLevelReached()) return _ticker->UpdateLockedView(_building->RequiredPlayerLevel());
    const float progress = _building->CurrentQuest().Progress();
    _building->Level() == 0 ? _ticker->UpdateBuyView(progress) : _ticker->UpdateUpgradeView(progress);
}

bool BuildingController::CheckLock() {
    // Gives true once for a locked building: later calls find _locked cleared, so the clouds are
    // not faded again.
    if (!_locked || !IsLevelReached()) return false;
    _locked = false;
    _nonDrawingGraphic->raycastTarget = true;
    for (const auto& cloud : _clouds) {
        // With a delay of 1 and a fade of 1 the clouds are gone at 2, though clicks are let
        // through from the start. The callback copies cloud, since the loop's reference has ended
        // by then.
        TweenAlpha(*cloud, 0, CloudFadeTime).SetDelay(CloudDelay).OnComplete(this, [cloud] {
            cloud->GetObject().SetActive(false);
        });
    }
    return true;
}

OperationHandle<BuildingView> BuildingController::UpdateView() {
    // The look becomes a child of this object. If none arrives, the null view is dropped and the
    // old look stays.
    return _assetsManager->InstantiateAsync(_building->LevelSettings().ViewTemplateRef, &GetObject())
        .Then(this, [this](BuildingView* view) {
            if (view) ReplaceView(*view);
        });
}

void BuildingController::ReplaceView(BuildingView& view) {
    if (_buildingView) _buildingView->GetObject().Destroy();
    view.GetObject().SetAsFirstSibling();
    // A look without its own mount point leaves UIMountPoint where it was.
    if (view.UIMountPoint) UIMountPoint->SetPosition(view.UIMountPoint->Position());
    _buildingView = view;
}

DESCRIBE(BuildingController) {
    using Self = BuildingController;
    type.Field("_id", &Self::_id)
        .Field("_button", &Self::_button)
        .Field("_ticker", &Self::_ticker)
        .Field("_nonDrawingGraphic", &Self::_nonDrawingGraphic)
        .Field("_clouds", &Self::_clouds)
        .Field("FocusPoint", &Self::FocusPoint)
        .Field("UIMountPoint", &Self::UIMountPoint)
        .Field("Plate", &Self::Plate);
}

}  // namespace Fernhollow
