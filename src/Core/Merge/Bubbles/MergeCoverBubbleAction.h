#pragma once

#include "Core/Merge/Selection/CountdownActionModel.h"

namespace Fernhollow {

class ExchangeManager;
class MergeCoverBubbleBehaviour;

/// Pops a bubble at the buy price of the item inside.
class MergeCoverBubbleAction final : public CountdownActionModel {
public:
    void Construct(ExchangeManager& exchangeManager);

    void Init(EntityInstance& item) override;
    bool Active() const override;
    std::string Title() const override;
    std::string Text() const override;
    QuestElement* Quest() const override;
    void InvokeAction() override;

private:
    Weak<ExchangeManager> _exchangeManager;
    Weak<MergeCoverBubbleBehaviour> _bubble;
};

}  // namespace Fernhollow
