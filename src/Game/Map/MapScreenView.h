#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Game/ScreenView.h"

namespace Fernhollow::Engine {
class Button;
class ParticleSystem;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class Building;
class BuildingController;
class BuildingWindow;
class BuildingsManager;
class DialogsManager;
class FXCollectBonusManager;
class FXMediator;
class IPlayerLevelProvider;
class Quest;
class ScrollRectWithZoom;
class UIBlocker;
class UIManager;
class UIWindow;

/// The village. It moves to the building that the player taps, and stages what follows a paid step: the new look, the
/// level-up, the buildings that this opens, and the next piece of the story.
class MapScreenView final : public ScreenView {
public:
    void Construct(BuildingsManager& buildingsManager, UIManager& uiManager, UIBlocker& uiBlocker,
                   FXMediator& fxMediator, FXCollectBonusManager& fxCollectBonusManager,
                   IPlayerLevelProvider& playerLevelProvider, DialogsManager& dialogsManager);

    void SetActive(bool active) override;
    /// Goes to the first building whose next step can be paid, if there is one.
    void SetParam(const Value& param, bool needScroll) override;

    /// An unknown ID is ignored.
    void FocusOnBuilding(const std::string& id, float scale, bool instant, float duration);
    /// Leaves the building's window closed.
    void FocusOnBuildingTicker(const std::string& id);

private:
    friend Description<MapScreenView>;

    void WhenWoken() override;
    void WhenDisabled() override;
    void LateUpdate() override;

    void Focus(const std::string& id);
    void AimAt(const BuildingController& building, float scale);
    void KeepLandCovering();
    void ShowBuildingWindow();
    void PlaceBuildingWindow();
    void HandleFocusLost();
    void HandleBuildingClick(const std::string& id);
    void HandleBuyClicked();
    void HandleDialogClicked();
    void HandleWindowOpened(UIWindow& window);
    void HandleLevelChanged() { _levelChanged = true; }
    void HandleBuildingUpgrade(Building& building, Quest& quest);

    Routine StartUpgradeBuilding(Weak<BuildingController> building, Ref<Quest> quest);
    Routine ShowUpgrade(Weak<BuildingController> building);
    Routine ShowBuildingParticles(const SceneObject& building);
    Routine CheckLevelChanged();
    Routine CheckUnlockedBuildings(std::string id);
    Routine CheckNewDialog(Weak<BuildingController> building);
    void SpawnCollectFX(const Quest& quest, SceneObject& from);
    void ShowDialog(const Building& building);
    void BlockInput(bool block);

    /// In the order in which they are offered and unveiled.
    std::vector<Weak<BuildingController>> _buildings;
    Weak<ScrollRectWithZoom> _scroll;
    Weak<Button> _looseFocusButton;
    Weak<BuildingWindow> _window;
    /// Carries the window to its building, so that the window's own animation keeps its scale.
    Weak<SceneObject> _windowHolder;
    /// Where the window may be, clear of the clouds above and the buttons below.
    Weak<SceneObject> _windowRoom;
    /// Where a building's plate may show: under the clouds and above the buttons.
    Weak<SceneObject> _plateRoom;
    /// The point in the village that a focus centres.
    Weak<SceneObject> _aim;
    Weak<ParticleSystem> _buildParticles;
    /// A building's size is divided by this to give that of the particles' emitter.
    float _particlesShapeMult = 1;
    float _buildScaleFactor = 1;
    float _defaultScaleFactor = 1;
    /// The scroll view's own limits, which a wide window raises.
    float _leastScale = 1;
    float _mostScale = 1;

    Weak<UIBlocker> _uiBlocker;
    Weak<UIManager> _uiManager;
    Weak<BuildingsManager> _buildingsManager;
    Weak<FXMediator> _fxMediator;
    Weak<FXCollectBonusManager> _fxCollectBonusManager;
    Weak<DialogsManager> _dialogsManager;

    Weak<BuildingController> _focusedBuilding;
    OrderedMap<std::string, Weak<BuildingController>> _buildingsByID;
    /// Paid for, but still in its old look.
    Weak<BuildingController> _outdatedBuilding;
    /// The level-up window is owed.
    bool _levelChanged = false;
};

}  // namespace Fernhollow
