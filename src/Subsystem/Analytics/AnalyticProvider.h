#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Subsystem/Analytics/AnalyticParams.h"

namespace Fernhollow::Engine {
struct Product;
}

namespace Fernhollow {

/// Passes reports on to one service.
class AnalyticProvider : public virtual Object {
public:
    virtual const MultiEnum& Target() const = 0;
    virtual void Init() = 0;
    /// The parameters may be null. Senders reuse them, so a provider copies what it keeps.
    virtual void Event(const std::string& name, const AnalyticParams* parameters) = 0;
    virtual void EventPurchase(const Product& product) = 0;
};

}  // namespace Fernhollow
