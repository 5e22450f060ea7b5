/*
 * Adds a line with the number of uses and a list of possible items to the chain, with percentages
 * when the spawner picks at random. SetupData gathers the settings and weights first, then the
 * second list and its cells read them.
 */
#include "Game/ChainInfo/Sections/MergeContainerChainController.h"

#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "Subsystem/Localize/LocalizationExtensions.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void MergeContainerChainController::Cleanup() {
    // The weights are added up in SetupData, so totals left from the previous item would distort
    // the next one's chances.
    MergeChainControllerBase::Cleanup();
    _spawnerSettings = nullptr;
    _randomItems.clear();
    _randomFullWeight = 0;
}

void MergeContainerChainController::SetupData() {
    _spawnerSettings = _mergeItem ? _mergeItemModel->GetSettings<MergeItemSpawnerBaseSettings>() : nullptr;
    _description->GetObject().SetActive(_spawnerSettings != nullptr);
    if (!_spawnerSettings) return;
    _description->SetText(fmt::format("Количество использований - <b>{0}</b>", _spawnerSettings->itemsCapacity));

    if (_spawnerSettings->spawnerType != SpawnerType::Random) return;
    for (const auto& spawn : _spawnerSettings->mainSpawnRandom) {
        // One item may be listed several times. Entries of 30 and 10 for it and 20 for another sum
        // to 40 out of 60, shown as 66%.
        _randomItems[spawn.model->ID] += spawn.weight;
        _randomFullWeight += spawn.weight;
    }
}

MergeChainControllerBase::Models MergeContainerChainController::GetSecondContentItems() const {
    return _spawnerSettings ? OrderByChain(_spawnerSettings->Items()) : Models();
}

MergeChainControllerBase::CellData MergeContainerChainController::CreateSecondContentCellData(EntityModel& item,
                                                                                              int index, int count) {
    CellData data = MergeChainControllerBase::CreateSecondContentCellData(item, index, count);
    // The total is tested first because it is the divisor. Shares are rounded down, so together
    // they may show less than 100%.
    if (_randomFullWeight > 0 && _randomItems.Contains(item.ID))
        data.Text = std::to_string(FloorToInt(_randomItems[item.ID] * 100 / _randomFullWeight)) + "%";
    return data;
}

DESCRIBE(MergeContainerChainController) {
    type.Field("_description", &MergeContainerChainController::_description);
}

}  // namespace Fernhollow
