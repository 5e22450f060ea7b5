/*
 * Answers what the items of a chain merge into and what they split back into. Levels count from 1
 * along row 0 of the grid, and `ItemAt` gives null for a level outside it, which `GetNext` and
 * `GetPrev` rely on. Chains are looked up by ID in a table that is shared by all of them, so
 * `ChainByID` finds nothing until `Initialize` has run.
 */
#include "Core/Merge/Chains/MergeChainModel.h"

#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

struct ChainTable : OrderedMap<std::string, Weak<MergeChainModel>> {};

}  // namespace

MergeChainModel* MergeChainModel::ChainByID(const std::string& id) {
    return PerRun<ChainTable>().ValueOr(id);
}

void MergeChainModel::Initialize() {
    auto& chainByID = PerRun<ChainTable>();
    // The first chain to get here enters all of them, so later calls have nothing left to add.
    if (!chainByID.empty()) return;
    for (MergeChainModel* chain : Objects()) chainByID.Add(chain->ID, chain);
}

int MergeChainModel::MaxLevel() const {
    return itemsGrid.empty() ? 0 : CountOf(itemsGrid.front());
}

EntityModel* MergeChainModel::ItemAt(int level) const {
    return level >= 1 && level <= MaxLevel() ? itemsGrid.front()[level - 1].Get() : nullptr;
}

EntityModel* MergeChainModel::GetNext(const MergeItemBaseSettings& first, const MergeItemBaseSettings& second) const {
    if (first.chain != this || second.chain != this) return nullptr;

    // Special pairs go before the level rule. The entry is looked up by the first item alone and
    // then compared in both orders, so a pair of A and B also matches when B is dragged onto A,
    // provided that B has an entry too. An entry that does not match falls through to the level
    // rule.
    if (const MergeChainSpecial* special = SpecialMergesDict.Find(first.model)) {
        const auto isPair = [&](EntityModel* a, EntityModel* b) { return special->first == a && special->second == b; };
        if (isPair(first.model, second.model) || isPair(second.model, first.model)) return special->result;
    }
    // Two items of level 3 give the one of level 4. Unequal levels give null, and so does an item
    // marked as the highest.
    return first.itemLevel == second.itemLevel && !first.isMaxLevel ? ItemAt(first.itemLevel + 1) : nullptr;
}

EntityModel* MergeChainModel::GetPrev(const MergeItemBaseSettings& itemSettings) const {
    // An item of level 1 asks for level 0, which is null.
    return ItemAt(itemSettings.itemLevel - 1);
}

const MultiEnum& MergeChainModel::ChainType() const {
    const auto* typeSettings = GetSettings<MergeChainTypeSettings>();
    return typeSettings ? typeSettings->MergeChainType : MergeChainType::DEFAULT;
}

void MergeChainModel::ResizeGrid(int rows, int levels) {
    // Added slots hold null, and models beyond the new bounds are dropped.
    itemsGrid.resize(rows);
    for (auto& row : itemsGrid) row.resize(levels);
}

DESCRIBE(MergeChainSpecial) {
    using Self = MergeChainSpecial;
    type.Field("first", &Self::first).Field("second", &Self::second).Field("result", &Self::result);
}

DESCRIBE(MergeChainModel) {
    using Self = MergeChainModel;
    type.Field("nameTerm", &Self::nameTerm)
        .Field("descTerm", &Self::descTerm)
        .Field("itemsGrid", &Self::itemsGrid)
        .Field("specialMerges", &Self::specialMerges)
        .Field("SpecialMergesDict", &Self::SpecialMergesDict)
        .Field("items", &Self::items)
        .Field("settings", &Self::settings)
        .Property("MaxLevel", &Self::MaxLevel);
}

}  // namespace Fernhollow
