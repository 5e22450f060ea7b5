/*
 * Stores a feature's status under its Id in the statuses manager, and refreshes the view at start
 * and after each opening.
 */
#include "Game/Unlocks/UnlockRule.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void UnlockRule::WhenStarted() {
    MechanicsBase::WhenStarted();
    UpdateView();
}

void UnlockRule::Init() {
    // A stored status wins over IsReached, so an open feature stays open when its condition no
    // longer holds.
    if (_mechanicsStatusesManager->HasMechanicStatus(Id())) return;
    _mechanicsStatusesManager->SetMechanicStatus(Id(), IsReached() ? EMechanicStatus::Opened : EMechanicStatus::Closed);
}

void UnlockRule::Open() {
    _mechanicsStatusesManager->SetMechanicStatus(Id(), EMechanicStatus::Opened);
    UpdateView();
}

void UnlockRule::OpenIfReached() {
    if (!IsReached()) return;
    Open();
    Unsubscribe();
}

DESCRIBE(UnlockRule) {}

}  // namespace Fernhollow
