#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class SimpleBadge;
class TweenAnimator;

/// The sign at a building: how near its next step is, or the level that opens it.
class BuildingTicker final : public Component {
public:
    Event<> OnTickerClick;

    void Show();
    void Hide();

    void UpdateLockedView(int level);
    void UpdateBuyView(float progress) { UpdateProgressView(*_buyIcon, progress); }
    void UpdateUpgradeView(float progress) { UpdateProgressView(*_upgradeIcon, progress); }

private:
    friend Description<BuildingTicker>;

    void WhenWoken() override;
    void UpdateProgressView(const SceneObject& icon, float progress);
    void SetLook(const SceneObject& icon, bool done);

    Weak<SceneObject> _go;
    Weak<Button> _button;
    /// It must switch `_go` on, and so cannot sit on it.
    Weak<TweenAnimator> _showAnimator;
    Weak<SceneObject> _back;
    Weak<SceneObject> _doneBack;
    Weak<SceneObject> _progressGO;
    Weak<SceneObject> _lockedIcon;
    Weak<SceneObject> _buyIcon;
    Weak<SceneObject> _upgradeIcon;
    Weak<Label> _lockedText;
    Weak<Image> _progress;
    Weak<SimpleBadge> _notify;
    bool _showed = true;
};

}  // namespace Fernhollow
