#pragma once

#include "Architecture/Patterns/IModel.h"

namespace Fernhollow {

/// What the bank asks of the game around it.
class IBankMediator : public virtual Object {
public:
    /// False without a connection; with `isShowWindow` the player has then been told why.
    virtual bool CanStartInAppPurchase(bool isShowWindow) = 0;
    /// The player cannot pay this price: a `Quest`, or a single element.
    virtual void NoCurrency(IModel* model) = 0;
};

}  // namespace Fernhollow
