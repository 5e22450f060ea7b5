#pragma once

#include "Architecture/Tasks/ITask.h"
#include "Subsystem/UI/Cinematic/UICinematicWidget.h"

namespace Fernhollow {

class HUDManager;
class UIManager;

/// Clears the screen for a cinematic: the HUD goes, and windows wait until it is over.
class UICinematicManager final : public IExecutable {
public:
    UICinematicManager(HUDManager& hudManager, UIManager& uiManager) : _hudManager(hudManager), _uiManager(uiManager) {}

    /// Finds the widget; to be run once the interface has loaded.
    Ref<ITask> Execute() override;

    /// Both are harmless to repeat.
    void EnterCinematic();
    void ExitCinematic();

    void ShowSkip(bool state, bool instant) { _uiCinematic->ShowSkip(state, instant); }
    void EnterBlackScreen(const Term& term, bool instant) { _uiCinematic->ShowBlackScreen(term, instant); }
    void ExitBlackScreen() { _uiCinematic->HideBlackScreen(); }
    float fadeDuration() const { return _uiCinematic->cinematicFadeDuration; }
    float BlackScreenFadeDuration() const { return _uiCinematic->BlackScreenFadeDuration(); }

    bool IsCinematic = false;

private:
    void HandleUILoaded();

    HUDManager& _hudManager;
    UIManager& _uiManager;
    Weak<UICinematicWidget> _uiCinematic;
};

}  // namespace Fernhollow
