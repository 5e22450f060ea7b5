#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class ExchangeManager;
class IGameStateController;

/// Tells the player that a price cannot be paid, and leads to where the missing currency is sold.
class NoCurrencyWindow final : public UIWindow {
public:
    void Construct(IGameStateController& gameStateController, ExchangeManager& exchangeManager);

    /// The price: a `Quest` or a `ResourceQuestElement`.
    void SetModel(IModel* model) override { _model = model; }

    Weak<Button> ShopButton;

private:
    void WhenStarted() override;
    void HandleButtonClick();
    /// Absent when the bank sells nothing that would help.
    MultiEnum MissingGroupType() const;

    Weak<IGameStateController> _gameStateController;
    Weak<ExchangeManager> _exchangeManager;
    Ref<IModel> _model;
};

}  // namespace Fernhollow
