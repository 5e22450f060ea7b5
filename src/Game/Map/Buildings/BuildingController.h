#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Engine/Assets/OperationHandle.h"
#include "Game/Buildings/Building.h"

namespace Fernhollow::Engine {
class Button;
class Graphic;
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class AssetsManager;
class BuildingTicker;
class BuildingsManager;
class GameResourcesManager;
class IPlayerLevelProvider;

/// One building on the map: its present look, its ticker, and the clouds that hide it until its level.
class BuildingController final : public Component {
public:
    void Construct(BuildingsManager& buildingsManager, IPlayerLevelProvider& playerLevelProvider,
                   GameResourcesManager& gameResourcesManager, AssetsManager& assetsManager);

    /// Gives the building's ID. Not raised below the building's level.
    Event<const std::string&> OnBuildingClick;

    /// What the map centres on, and where rewards fly from.
    Weak<SceneObject> FocusPoint;
    /// Where the building's window goes.
    Weak<SceneObject> UIMountPoint;
    /// The sign under the building, with its name or its ticker, which the map keeps in plain sight.
    Weak<SceneObject> Plate;

    const std::string& ID() const { return _id.ID; }
    /// Null when the settings have no such building.
    Building* GetBuilding() const { return _building; }
    bool IsReadyToUpgrade() const;

    /// Where the plate lies in the space of `space`, at its full size even while it is growing into view.
    Rect PlateRect(const SceneObject& space) const;

    void ShowHideTicker(bool show);
    void UpdateTicker();
    /// Lifts the clouds if the player has reached the building's level; true when it does.
    bool CheckLock();
    /// The old look stays until the new one has arrived.
    OperationHandle<BuildingView> UpdateView();

private:
    friend Description<BuildingController>;

    void WhenWoken() override;
    bool IsLevelReached() const;
    void HandleClick();
    void ReplaceView(BuildingView& view);

    IDBinding _id;
    Weak<Button> _button;
    Weak<BuildingTicker> _ticker;
    Weak<Graphic> _nonDrawingGraphic;
    std::vector<Weak<Image>> _clouds;

    Weak<IPlayerLevelProvider> _playerLevelProvider;
    Weak<GameResourcesManager> _gameResourcesManager;
    Weak<AssetsManager> _assetsManager;

    Weak<Building> _building;
    Weak<BuildingView> _buildingView;
    bool _locked = false;
};

}  // namespace Fernhollow
