/*
 * Opens on one bank group and buys its first item when the button is clicked. SetModel takes the
 * open group from a BankModel and looks it up by asset name in the settings that Construct loads,
 * so Construct has to run first.
 */
#include "Core/Bank/Views/BankGroupWindow.h"

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void BankGroupWindow::Construct(AssetsManager& assetsManager) {
    _settings = assetsManager.GetModuleSettings<BankSettings>();
    if (_buyButton) _buyButton->OnClick.Add(this, [this] { InvokeBuy(&_buyButton->GetObject()); });
}

void BankGroupWindow::SetModel(IModel* model) {
    const auto* page = Cast<BankModel>(model);
    // Once a group is held, later models are ignored. A failed lookup leaves it null, so the next
    // model is tried again.
    if (_currentGroup || !page || !page->openGroup) return;
    _currentGroup = _settings->BankGroupsByName.ValueOr(page->openGroup->AssetName);
    UIWindow::SetModel(_currentGroup);
}

void BankGroupWindow::InvokeBuy(SceneObject* origin) {
    if (BankItem* item = _currentGroup ? _currentGroup->GetFirstItem() : nullptr) item->InvokeBuy(origin);
}

DESCRIBE(BankGroupWindow) {
    type.Field("_buyButton", &BankGroupWindow::_buyButton);
}

}  // namespace Fernhollow
