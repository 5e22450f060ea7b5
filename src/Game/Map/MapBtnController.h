#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class BuildingsManager;
class GameResourcesManager;
class SimpleBadge;
class TweenAnimator;

/// Turns the map button into a hammer while some building's next step can be paid.
class MapBtnController final : public Component {
public:
    void Construct(GameResourcesManager& gameResourcesManager, BuildingsManager& buildingsManager);

private:
    friend Description<MapBtnController>;

    void WhenStarted() override;
    void UpdateView();

    Weak<SceneObject> _mapIcon;
    Weak<SceneObject> _hammerIcon;
    Weak<SimpleBadge> _notify;
    Weak<TweenAnimator> _showAnimator;
    Weak<GameResourcesManager> _gameResourcesManager;
    Weak<BuildingsManager> _buildingsManager;
    bool _animationInProgress = false;
};

}  // namespace Fernhollow
