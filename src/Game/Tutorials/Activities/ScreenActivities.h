/*
 * Declares two activities that complete once a gameplay screen is current, and the settings that
 * name the screen. The first runs a task that waits for any other switch to finish and then asks
 * the game state controller for its own. The second asks for nothing: it listens to the
 * controller's change event from Start to End.
 */
#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

class IGameStateController;

/// Takes the player to a gameplay screen, and completes when it is showing.
class ChangeGameStateActivity final : public TutorialActivityBehaviour {
public:
    explicit ChangeGameStateActivity(IGameStateController& gameState) : _gameState(gameState) {}

    bool RequireCompletion() const override { return true; }

private:
    void Start() override { _switch = SwitchWhenFree(); }
    // Stops only the wait for a free moment. A switch already asked for is no part of the task, so
    // this doesn't call it off.
    void End() override { _switch.Stop(); }
    Task<> SwitchWhenFree();

    IGameStateController& _gameState;
    Task<> _switch;
};

class ChangeGameStateActivitySettings final : public ActivitySettingsFor<ChangeGameStateActivity> {
public:
    MultiEnum TargetState;
};

/// Waits until a gameplay screen is the current one.
class WaitWhileGameplayChangedActivity final : public TutorialActivityBehaviour {
public:
    explicit WaitWhileGameplayChangedActivity(IGameStateController& gameState) : _gameState(gameState) {}

    bool RequireCompletion() const override { return true; }

private:
    void Start() override;
    void End() override;
    void CheckScreen();

    IGameStateController& _gameState;
};

class WaitWhileGameplayChangedActivitySettings final : public ActivitySettingsFor<WaitWhileGameplayChangedActivity> {
public:
    MultiEnum GameplayType;
};

}  // namespace Fernhollow
