/*
 * Takes the chain from an item model's settings and gives it to the base window as the model, both
 * when the item is set and at each showing; without a chain nothing is passed on.
 */
#include "Game/ChainInfo/MergeChainWindow.h"

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

void MergeChainWindow::SetModel(IModel* model) {
    const auto* item = Cast<EntityModel>(model);
    const auto* settings = item ? item->GetSettings<MergeItemBaseSettings>() : nullptr;
    _chain = settings ? settings->chain.Get() : nullptr;
    BindChain();
}

void MergeChainWindow::InvokeShow() {
    UIWindow::InvokeShow();
    BindChain();
}

void MergeChainWindow::BindChain() {
    // The call names the base class because a plain SetModel would return to the override above
    // and treat the chain as an item.
    if (_chain) UIWindow::SetModel(_chain.Get());
}

DESCRIBE(MergeChainWindow) {}

}  // namespace Fernhollow
