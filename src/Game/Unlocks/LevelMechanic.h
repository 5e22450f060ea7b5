#pragma once

#include "Game/Unlocks/UnlockRule.h"

namespace Fernhollow::Engine {
class Button;
class CanvasGroup;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class IPlayerLevelProvider;

/// Opens a feature when the player reaches a level.
class LevelMechanic final : public UnlockRule {
public:
    void Construct(IPlayerLevelProvider& playerLevelProvider);

    std::string Id() const override { return _mechanicID; }

private:
    friend Description<LevelMechanic>;

    bool IsReached() const override;
    void Subscribe() override;
    void Unsubscribe() override;
    void UpdateView() override;

    Weak<IPlayerLevelProvider> _playerLevelProvider;

    std::string _mechanicID;
    int _level = 0;
    /// Each of these may be left out.
    Weak<SceneObject> _object;
    Weak<CanvasGroup> _canvasGroup;
    Weak<Button> _button;
};

}  // namespace Fernhollow
