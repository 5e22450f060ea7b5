#pragma once

#include "Engine/Injection/Lifecycle.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}  // namespace Engine

class BankManager;
class FXCollectBonusManager;
class Quest;

/// Flies the goods of every bank purchase to their counters.
class BankAndFxMediator final : public IInitializable, public IDisposable {
public:
    BankAndFxMediator(BankManager& bankManager, FXCollectBonusManager& fxCollectBonusManager)
        : _bankManager(bankManager), _fxCollectBonusManager(fxCollectBonusManager) {}

    void Initialize() override;
    void Dispose() override;

private:
    void HandlePurchaseCompleted(Quest& exchange, SceneObject* origin);

    BankManager& _bankManager;
    FXCollectBonusManager& _fxCollectBonusManager;
};

}  // namespace Fernhollow
