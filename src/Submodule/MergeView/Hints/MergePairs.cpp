#include "Submodule/MergeView/Hints/MergePairs.h"

#include <algorithm>
#include <iterator>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Random.h"
#include "General/Entities/EntityInstance.h"
#include "Submodule/MergeView/MergeUtils.h"

namespace Fernhollow {

namespace {

using Item = const MergeItemBaseBehaviour*;

/// So far beyond an edge that the rows are searched one after another.
constexpr float FarAway = 100;

bool IsDraggable(Item item) {
    return item->AllowDrag;
}

bool IsHalfCovered(Item item) {
    return !item->covers.empty() && item->AllowMerge;
}

int LevelOf(Item item) {
    return item->settings->itemLevel;
}

bool IsOfChainType(Item item, const MultiEnum& type) {
    const MergeItemBaseSettings& settings = *item->settings;
    return settings.chain && settings.chain->ChainType() == type;
}

Item AnyOf(const std::vector<Item>& items) {
    return items[Random::Shared().Range(0, CountOf(items))];
}

float DistanceBetween(Item item, Item other) {
    return glm::distance(item->ViewPosition(), other->ViewPosition());
}

}  // namespace

void MergePairFinder::CollectCandidates(const Board& board) {
    _items.clear();
    for (const auto& cell : board.AllCells) {
        if (cell->Active && cell->item && MergeUtils::IsMergeable(*cell->item)) {
            _items.push_back(&MergeItemBaseBehaviour::Of(*cell->item));
        }
    }
}

/// Only the models of which two or more lie on the board and at least one can be dragged.
void MergePairFinder::CollectTwins() {
    _twins.clear();
    for (Item item : _items) {
        const EntityModel* model = item->entity->model;
        auto twins = std::ranges::find(_twins, model, &Twins::model);
        if (twins == _twins.end()) twins = _twins.insert(_twins.end(), Twins{model, item});
        ++twins->count;
        twins->draggable = twins->draggable || IsDraggable(item);
        twins->halfCovered = twins->halfCovered || IsHalfCovered(item);
    }
    std::erase_if(_twins, [](const Twins& twins) { return twins.count < 2 || !twins.draggable; });
}

/// Twins of which one is stuck under a cover are chosen before all others, since a merge frees it. Among those that
/// are left a generator is the most worth pointing out, then a resource, then whatever has the lowest level; of equal
/// levels the one found first on the board wins.
const MergePairFinder::Twins* MergePairFinder::FindBestGroup() const {
    const bool anyHalfCovered = std::ranges::any_of(_twins, &Twins::halfCovered);
    const auto lowest = [&](const MultiEnum* type) -> const Twins* {
        const Twins* best = nullptr;
        for (const Twins& twins : _twins) {
            if (twins.halfCovered != anyHalfCovered || (type && !IsOfChainType(twins.front, *type))) continue;
            if (!best || LevelOf(twins.front) < LevelOf(best->front)) best = &twins;
        }
        return best;
    };
    for (const MultiEnum* type : {&MergeChainType::GENERATOR, &MergeChainType::RESOURCE}) {
        if (const Twins* typed = lowest(type)) return typed;
    }
    return lowest(nullptr);
}

bool MergePairFinder::FindGroupOfItems() {
    CollectTwins();
    const Twins* best = FindBestGroup();
    if (!best) return false;
    _group.clear();
    std::ranges::copy_if(_items, std::back_inserter(_group),
                         [&](Item item) { return item->entity->model == best->model; });
    return true;
}

/// One of the group's items that are stuck under a cover, or of all its items when none is.
MergePairFinder::Item MergePairFinder::ChooseFirstItem() {
    _pool.clear();
    std::ranges::copy_if(_group, std::back_inserter(_pool), IsHalfCovered);
    return AnyOf(_pool.empty() ? _group : _pool);
}

std::optional<MergePair> MergePairFinder::FindPairInGroup(MergeTipLogic logic) {
    if (!FindGroupOfItems()) return std::nullopt;
    const Item first = ChooseFirstItem();

    _pool.clear();
    std::ranges::copy_if(_group, std::back_inserter(_pool),
                         [&](Item item) { return item != first && IsDraggable(item); });
    if (_pool.empty()) return std::nullopt;
    return MergePair{first->entity, ChooseSecondItem(first, logic)->entity};
}

/// Draws from the pool; the nearest is the first of equal distances, the farthest the last of them.
MergePairFinder::Item MergePairFinder::ChooseSecondItem(Item first, MergeTipLogic logic) const {
    if (logic == MergeTipLogic::Random) return AnyOf(_pool);
    Item chosen = _pool.front();
    for (Item item : _pool) {
        const float distance = DistanceBetween(item, first);
        const float chosenDistance = DistanceBetween(chosen, first);
        if (logic == MergeTipLogic::RandomNearest ? distance < chosenDistance : distance >= chosenDistance) {
            chosen = item;
        }
    }
    return chosen;
}

/// Walks the items from the nearest to the pivot, and of equal distances in the order of the cells.
std::optional<MergePair> MergePairFinder::FindFirstFromPivot(const Board& board, Vec2 pivot) {
    CollectCandidates(board);
    _ranked.clear();
    for (Item item : _items) {
        _ranked.push_back({glm::distance(Vec2(item->boardCell->pos), pivot), CountOf(_ranked), item});
    }
    std::ranges::sort(_ranked, [](const Ranked& one, const Ranked& other) {
        return one.distance < other.distance || (one.distance == other.distance && one.order < other.order);
    });

    for (auto first = _ranked.begin(); first != _ranked.end(); ++first) {
        const auto second = std::find_if(first + 1, _ranked.end(), [&](const Ranked& other) {
            return (IsDraggable(first->item) || IsDraggable(other.item)) &&
                   MergeUtils::IsMergeableTo(first->item->entity, other.item->entity);
        });
        if (second != _ranked.end()) return MergePair{first->item->entity, second->item->entity};
    }
    return std::nullopt;
}

std::optional<MergePair> MergePairFinder::FindPair(const Board& board, MergeTipLogic logic) {
    using enum MergeTipLogic;
    switch (logic) {
        case TopDownFirst: return FindFirstFromPivot(board, {0, FarAway});
        case BottomUpFirst: return FindFirstFromPivot(board, {0, -FarAway});
        case FirstFromTopLeft: return FindFirstFromPivot(board, board.TopLeft()->pos);
        case FirstFromTopRight: return FindFirstFromPivot(board, board.TopRight()->pos);
        case FirstFromBottomLeft: return FindFirstFromPivot(board, board.BottomLeft()->pos);
        case FirstFromBottomRight: return FindFirstFromPivot(board, board.BottomRight()->pos);
        case Random:
        case RandomNearest:
        case RandomFarest: CollectCandidates(board); return FindPairInGroup(logic);
        default: return std::nullopt;
    }
}

bool MergePairFinder::AnyOn(const Board& board) {
    CollectCandidates(board);
    CollectTwins();
    return !_twins.empty();
}

std::optional<MergePair> MergePairs::FindPair(const Board& board, MergeTipLogic logic) {
    return MergePairFinder().FindPair(board, logic);
}

bool MergePairs::AnyOn(const Board& board) {
    return MergePairFinder().AnyOn(board);
}

DESCRIBE(MergeTipLogic) {
    using enum MergeTipLogic;
    type.Value("None", None)
        .Value("TopDownFirst", TopDownFirst)
        .Value("BottomUpFirst", BottomUpFirst)
        .Value("FirstFromTopLeft", FirstFromTopLeft)
        .Value("FirstFromTopRight", FirstFromTopRight)
        .Value("FirstFromBottomLeft", FirstFromBottomLeft)
        .Value("FirstFromBottomRight", FirstFromBottomRight)
        .Value("Random", Random)
        .Value("RandomNearest", RandomNearest)
        .Value("RandomFarest", RandomFarest);
}

}  // namespace Fernhollow
