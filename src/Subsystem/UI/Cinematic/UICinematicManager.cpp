/*
 * Enters and leaves cinematic mode by switching the overlay, the HUD state and the window blocker
 * together. The task from Execute must have run first, because it finds the widget that the other
 * calls use.
 */
#include "Subsystem/UI/Cinematic/UICinematicManager.h"

#include "Architecture/Tasks/ActionTask.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Subsystem/UI/HUD/HUDManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

Ref<ITask> UICinematicManager::Execute() {
    return New<ActionTask>([manager = Ref<UICinematicManager>(this)] { manager->HandleUILoaded(); });
}

void UICinematicManager::HandleUILoaded() {
    _uiCinematic = Scenes::Current().FindComponent<UICinematicWidget>();
    _uiCinematic->SetCinematicFade(false);
}

void UICinematicManager::EnterCinematic() {
    // A second entry would push another HUD state, and the single pop on exit would leave one
    // behind.
    if (IsCinematic) return;
    _uiManager.AddBlocker(*this);
    IsCinematic = true;
    _uiCinematic->DoCinematicFade(true);
    _hudManager.LockInteractiveBy(*this, HUDType::None);
    _hudManager.PushState(HUDType::None);
}

void UICinematicManager::ExitCinematic() {
    if (!IsCinematic) return;
    IsCinematic = false;
    _uiCinematic->DoCinematicFade(false);
    _hudManager.FreeInteractiveBy(*this);
    _hudManager.PopState();
    // Last, because it may open a window, which pushes a state of its own.
    _uiManager.RemoveBlocker(*this);
}

DESCRIBE(UICinematicManager) {}

}  // namespace Fernhollow
