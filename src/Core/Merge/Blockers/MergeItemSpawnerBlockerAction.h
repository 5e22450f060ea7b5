#pragma once

#include "Core/Merge/Selection/CountdownActionModel.h"

namespace Fernhollow {

class ExchangeManager;
class MergeItemSpawnerBlockerBehaviour;

/// Starts a blocker's wait, or skips it at the full price.
class MergeItemSpawnerBlockerAction final : public CountdownActionModel {
public:
    void Construct(ExchangeManager& exchangeManager);

    void Init(EntityInstance& item) override;
    bool Active() const override;
    bool IsOpening() const;
    std::string Title() const override;
    std::string Text() const override;
    void InvokeAction() override;

private:
    Weak<ExchangeManager> _exchangeManager;
    Weak<MergeItemSpawnerBlockerBehaviour> _blocker;
};

}  // namespace Fernhollow
