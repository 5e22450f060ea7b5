/*
 * Fills a bank page with the matching groups in display order, then hands it to the base window.
 */
#include "Core/Bank/Views/BankGroupListWindow.h"

#include <algorithm>

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void BankGroupListWindow::Construct(AssetsManager& assetsManager) {
    _settings = assetsManager.GetModuleSettings<BankSettings>();
}

void BankGroupListWindow::SetModel(IModel* model) {
    _model = Cast<BankModel>(model);
    if (!_model) _model = _settings->supplyCurrancyCategory;
    // Starts again from the full list, as the page object is reused between openings.
    _model->groups = _settings->BankGroups;
    std::erase_if(_model->groups, [&](const auto& group) { return !group->IsWithin(_model->category); });
    // Stable, so groups with equal `order` keep their sequence from the settings.
    std::ranges::stable_sort(_model->groups, {}, [](const auto& group) { return group->order; });
    UIWindow::SetModel(_model);
}

DESCRIBE(BankGroupListWindow) {}

}  // namespace Fernhollow
