#pragma once

#include "Game/Unlocks/ButtonLockRule.h"

namespace Fernhollow {

class BrookQuestsManager;

/// Unlocks the way to the map after the first few orders.
class MapWindowMechanic final : public ButtonLockRule {
public:
    static constexpr int OrdersNeeded = 4;

    void Construct(BrookQuestsManager& brookQuestsManager);

    std::string Id() const override { return "MapWindow"; }

private:
    bool IsReached() const override;
    void Subscribe() override;
    void Unsubscribe() override;

    Weak<BrookQuestsManager> _brookQuestsManager;
};

}  // namespace Fernhollow
