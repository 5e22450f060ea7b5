#include "Submodule/MergeView/Hints/MergePairs.h"

#include <algorithm>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Random.h"
#include "General/Entities/EntityInstance.h"
#include "Submodule/MergeView/MergeUtils.h"

namespace Fernhollow {

namespace {

using Item = const MergeItemBaseBehaviour*;
using Group = std::vector<Item>;

/// So far beyond an edge that the rows are searched one after another.
constexpr float FarAway = 100;

bool IsDraggable(Item item) {
    return item->AllowDrag;
}

bool IsHalfCovered(Item item) {
    return !item->covers.empty() && item->AllowMerge;
}

Group Only(Group items, bool (*keep)(Item)) {
    std::erase_if(items, std::not_fn(keep));
    return items;
}

Item AnyOf(const Group& items) {
    return items[Random::Shared().Range(0, CountOf(items))];
}

/// In the order of the cells.
Group Candidates(const Board& board) {
    Group items;
    for (const auto& cell : board.AllCells) {
        if (cell->Active && cell->item && MergeUtils::IsMergeable(*cell->item)) {
            items.push_back(&MergeItemBaseBehaviour::Of(*cell->item));
        }
    }
    return items;
}

std::vector<Group> GroupsOfTwins(const Board& board) {
    OrderedMap<const EntityModel*, Group> byModel;
    for (Item item : Candidates(board)) byModel[item->entity->model].push_back(item);

    std::vector<Group> groups = byModel.Values();
    std::erase_if(groups,
                  [](const Group& group) { return group.size() < 2 || std::ranges::none_of(group, IsDraggable); });
    return groups;
}

bool IsOfChainType(const Group& group, const MultiEnum& type) {
    const MergeItemBaseSettings& settings = *group.front()->settings;
    return settings.chain && settings.chain->ChainType() == type;
}

/// A generator is the most worth pointing out, then a resource, then whatever has the lowest level.
Group FindBestGroup(std::vector<Group> groups) {
    std::ranges::stable_sort(groups, {}, [](const Group& group) { return group.front()->settings->itemLevel; });
    for (const MultiEnum& type : {MergeChainType::GENERATOR, MergeChainType::RESOURCE}) {
        const auto typed = std::ranges::find_if(groups, [&](const Group& group) { return IsOfChainType(group, type); });
        if (typed != groups.end()) return *typed;
    }
    return groups.front();
}

/// Twins of which one is stuck under a cover are chosen before all others, since a merge frees it.
std::optional<Group> FindGroupOfItems(const Board& board) {
    std::vector<Group> halfCovered;
    std::vector<Group> good;
    for (Group& group : GroupsOfTwins(board)) {
        (std::ranges::any_of(group, IsHalfCovered) ? halfCovered : good).push_back(std::move(group));
    }
    if (!halfCovered.empty()) return FindBestGroup(std::move(halfCovered));
    if (!good.empty()) return FindBestGroup(std::move(good));
    return std::nullopt;
}

Item ChooseFirstItem(const Group& group) {
    const Group halfCovered = Only(group, IsHalfCovered);
    return AnyOf(halfCovered.empty() ? group : halfCovered);
}

Item ChooseSecondItem(Item first, Group others, MergeTipLogic logic) {
    if (logic == MergeTipLogic::Random) return AnyOf(others);
    std::ranges::stable_sort(others, {},
                             [&](Item item) { return glm::distance(item->ViewPosition(), first->ViewPosition()); });
    return logic == MergeTipLogic::RandomNearest ? others.front() : others.back();
}

std::optional<MergePair> FindInBestGroup(const Board& board, MergeTipLogic logic) {
    const std::optional<Group> found = FindGroupOfItems(board);
    if (!found) return std::nullopt;

    const Group& group = *found;
    const Item first = ChooseFirstItem(group);
    Group others = Only(group, IsDraggable);
    std::erase(others, first);
    if (others.empty()) return std::nullopt;
    return MergePair{first->entity, ChooseSecondItem(first, others, logic)->entity};
}

std::optional<MergePair> FindFirstFromPivot(const Board& board, Vec2 pivot) {
    Group items = Candidates(board);
    std::ranges::stable_sort(items, {}, [&](Item item) { return glm::distance(Vec2(item->boardCell->pos), pivot); });

    for (auto first = items.begin(); first != items.end(); ++first) {
        const auto second = std::find_if(first + 1, items.end(), [&](Item other) {
            return (IsDraggable(*first) || IsDraggable(other)) &&
                   MergeUtils::IsMergeableTo((*first)->entity, other->entity);
        });
        if (second != items.end()) return MergePair{(*first)->entity, (*second)->entity};
    }
    return std::nullopt;
}

}  // namespace

std::optional<MergePair> MergePairs::FindPair(const Board& board, MergeTipLogic logic) {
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
        case RandomFarest: return FindInBestGroup(board, logic);
        default: return std::nullopt;
    }
}

bool MergePairs::AnyOn(const Board& board) {
    return !GroupsOfTwins(board).empty();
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
