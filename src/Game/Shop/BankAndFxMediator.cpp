/*
 * Listens for completed bank purchases between Initialize and Dispose, and starts the bonus effect
 * for them.
 */
#include "Game/Shop/BankAndFxMediator.h"

#include "Core/Bank/BankManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"

namespace Fernhollow {

void BankAndFxMediator::Initialize() {
    _bankManager.OnPurchaseCompleted.Add(this, &BankAndFxMediator::HandlePurchaseCompleted);
}

void BankAndFxMediator::Dispose() {
    _bankManager.OnPurchaseCompleted.RemoveAll(this);
}

void BankAndFxMediator::HandlePurchaseCompleted(Quest& exchange, SceneObject* origin) {
    // The origin may be null; the purchase then gets no effect, as there is no place to start it
    // from.
    if (origin) _fxCollectBonusManager.CreateFX(&exchange, origin);
}

DESCRIBE(BankAndFxMediator) {}

}  // namespace Fernhollow
