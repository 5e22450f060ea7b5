#include "Game/ChainInfo/Sections/MergeContainerChainController.h"

#include "Core/Merge/Droppers/MergeItemDropperBaseSettings.h"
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
    MergeChainControllerBase::Cleanup();
    _contents.reset();
    _randomItems.clear();
    _randomFullWeight = 0;
}

std::optional<MergeContainerChainController::Contents> MergeContainerChainController::ReadContents() const {
    if (!_mergeItem) return std::nullopt;
    if (const auto* spawner = _mergeItemModel->GetSettings<MergeItemSpawnerBaseSettings>()) {
        return Contents{.uses = spawner->itemsCapacity,
                        .items = spawner->Items(),
                        .random = spawner->spawnerType == SpawnerType::Random,
                        .last = spawner->lastSpawn};
    }
    // Chests are droppers: they spill their contents by themselves.
    if (const auto* dropper = _mergeItemModel->GetSettings<MergeItemDropperBaseSettings>()) {
        return Contents{.uses = dropper->itemsCapacity,
                        .items = dropper->Items(),
                        .random = dropper->dropperType == DropperType::Random,
                        .last = dropper->lastDrop};
    }
    return std::nullopt;
}

void MergeContainerChainController::SetupData() {
    _contents = ReadContents();
    _description->GetObject().SetActive(_contents.has_value());
    if (!_contents) return;
    _description->SetText(fmt::format("Количество использований - <b>{0}</b>", _contents->uses));

    if (!_contents->random) return;
    for (const auto& spawn : _contents->items) {
        _randomItems[spawn.model->ID] += spawn.weight;
        _randomFullWeight += spawn.weight;
    }
}

MergeChainControllerBase::Models MergeContainerChainController::GetSecondContentItems() const {
    if (!_contents) return {};
    Models models = OrderByChain(_contents->items);
    // What it leaves behind when it is used up comes last, as it does on the board.
    for (const Ref<EntityModel>& model : OrderByChain(_contents->last)) {
        if (!Contains(models, model)) models.push_back(model);
    }
    return models;
}

void MergeContainerChainController::SetupSecondContent(const Models& items) {
    MergeChainControllerBase::SetupSecondContent(items);
    if (_contentsSection) _contentsSection->SetActive(!items.empty());
}

MergeChainControllerBase::CellData MergeContainerChainController::CreateSecondContentCellData(EntityModel& item,
                                                                                              int index, int count) {
    CellData data = MergeChainControllerBase::CreateSecondContentCellData(item, index, count);
    if (_randomFullWeight > 0 && _randomItems.Contains(item.ID))
        data.Text = std::to_string(FloorToInt(_randomItems[item.ID] * 100 / _randomFullWeight)) + "%";
    return data;
}

DESCRIBE(MergeContainerChainController) {
    type.Field("_description", &MergeContainerChainController::_description)
        .Field("_contentsSection", &MergeContainerChainController::_contentsSection);
}

}  // namespace Fernhollow
