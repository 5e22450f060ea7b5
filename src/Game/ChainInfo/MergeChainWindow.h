#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class MergeChainModel;

/// A plain window whose bound views are given the chain of an item model.
class MergeChainWindow final : public UIWindow {
public:
    void SetModel(IModel* model) override;
    void InvokeShow() override;

private:
    void BindChain();

    Weak<MergeChainModel> _chain;
};

}  // namespace Fernhollow
