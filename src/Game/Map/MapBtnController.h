#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class BuildingsManager;
class GameResourcesManager;
class MechanicsStatusesManager;
class SimpleBadge;
class TweenAnimator;

/// Turns the map button into a hammer while some building's next step can be paid. Until the map opens, the button
/// keeps its padlock, since a hammer there would call for a tap that does nothing.
class MapBtnController final : public Component {
public:
    void Construct(GameResourcesManager& gameResourcesManager, BuildingsManager& buildingsManager,
                   MechanicsStatusesManager& mechanicsStatusesManager);

private:
    friend Description<MapBtnController>;

    void WhenStarted() override;
    void UpdateView();
    bool IsUnlocked() const;

    Weak<SceneObject> _mapIcon;
    Weak<SceneObject> _hammerIcon;
    Weak<SimpleBadge> _notify;
    Weak<TweenAnimator> _showAnimator;
    Weak<GameResourcesManager> _gameResourcesManager;
    Weak<BuildingsManager> _buildingsManager;
    Weak<MechanicsStatusesManager> _mechanicsStatusesManager;
    /// The feature whose unlocking takes the padlock off the button.
    std::string _unlockedBy;
    bool _animationInProgress = false;
};

}  // namespace Fernhollow
