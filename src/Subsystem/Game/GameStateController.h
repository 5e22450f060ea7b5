#pragma once

#include "Subsystem/Game/IGameMediator.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

class HUDManager;

/// One request to change the screen, as the screen listeners see it.
class ScreenSwitch final : public virtual Object {
public:
    ScreenSwitch(MultiEnum type, Value param) : Type(std::move(type)), Param(std::move(param)) {}

    /// A listener that has the screen takes the request on, and calls what it is given once the screen is showing.
    std::function<void()> Accept();
    bool IsAccepted() const { return _accepted; }

    const MultiEnum Type;
    const Value Param;
    Event<> OnCompleted;

private:
    bool _accepted = false;
};

/// Switches the gameplay screen together with its HUD. A switch that no listener takes on is undone.
class GameStateController final : public IGameStateController {
public:
    GameStateController(IGameMediator* gameMediator, HUDManager& hudManager);

    const MultiEnum& CurrentGameplay() const override { return _currentGameplay; }
    bool Switching() const override { return _switching; }
    const Value& Param() const { return _param; }
    void SwitchGame(MultiEnum state, bool closeWindows = true, std::function<void()> callback = nullptr,
                    Value param = {}) override;

    Event<ScreenSwitch&> OnScreenSwitching;

private:
    void Enter(const MultiEnum& state, const Value& param);
    void Complete(const std::function<void()>& callback);

    IGameMediator* _gameMediator;
    HUDManager& _hudManager;
    MultiEnum _currentGameplay;
    Value _param;
    bool _switching = false;
};

}  // namespace Fernhollow
