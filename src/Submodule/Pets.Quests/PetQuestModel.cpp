/*
 * Wraps a quest for display: it forwards the quest's data, boils requirements and rewards down to
 * short texts, and reports changes. Refresh hears the quest's OnChanged but passes on only a flip
 * of CanBeComplete, which it finds by comparing with the copy kept here. The texts are never
 * cleared once made, so they hold only while the quest's requirements and rewards stay as they
 * were. Dispose takes the model off the quest's event.
 */
#include "Submodule/Pets.Quests/PetQuestModel.h"

#include <fmt/ranges.h>

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/Data/PetDemandQuestElement.h"
#include "Submodule/Pets.Quests/Data/PetEvolutionPointsQuestElement.h"
#include "Submodule/Pets.Quests/Data/PetQuestData.h"

namespace Fernhollow {
namespace {

// QuestElement as the kind takes in every element, a subtype only its own. Demand rewards of 60,
// 13 and 13 with 5 evolution points give "91" for the first and "5" for
// PetEvolutionPointsQuestElement.
template <class Kind>
std::string SumOf(const QuestElements& elements) {
    int64_t sum = 0;
    for (const auto& element : elements) {
        if (element->Is<Kind>()) sum += element->amount;
    }
    return std::to_string(sum);
}

std::string FirstDemandIn(const QuestElements& elements) {
    for (const auto& element : elements) {
        if (const auto* demand = element->As<PetDemandQuestElement>()) return demand->TargetDemandID.ID;
    }
    return {};
}

// Amounts are left out, so an item that is needed twice under one requirement shows up as a single
// name.
std::string ItemNamesIn(const QuestElements& elements) {
    std::vector<std::string> names;
    for (const auto& element : elements) {
        if (const auto* item = element->As<MergeItemQuestElement>()) names.push_back(item->entityModel->AssetName);
    }
    return fmt::format("{}", fmt::join(names, ","));
}

}  // namespace

PetQuestModel::PetQuestModel(std::string petId, Fernhollow::Quest& quest)
    : Quest(quest), PetID(std::move(petId)), CanBeComplete(quest.CanBeComplete) {
    quest.OnChanged.Add(this, &PetQuestModel::Refresh);
}

void PetQuestModel::Dispose() {
    BaseModel::Dispose();
    Quest->OnChanged.Remove(this, &PetQuestModel::Refresh);
}

const std::string& PetQuestModel::ID() const {
    // The payload has to be a PetQuestData. The reference points into it and lasts only as long as
    // it does.
    return Weak<PetQuestData>(Cast<PetQuestData>(Quest->Data))->ID;
}

const std::string& PetQuestModel::MainDemandID() const {
    // The optional tells "not read yet" from an empty result, so a quest without a demand reward
    // is searched only once.
    if (!_mainDemandID) _mainDemandID = FirstDemandIn(Rewards());
    return *_mainDemandID;
}

const std::string& PetQuestModel::TotalReward() const {
    if (!_totalReward) _totalReward = SumOf<QuestElement>(Rewards());
    return *_totalReward;
}

const std::string& PetQuestModel::EvolutionPointsReward() const {
    if (!_evolutionPointsReward) _evolutionPointsReward = SumOf<PetEvolutionPointsQuestElement>(Rewards());
    return *_evolutionPointsReward;
}

const std::string& PetQuestModel::RequiresItems() const {
    if (!_requiresItems) _requiresItems = ItemNamesIn(Requires());
    return *_requiresItems;
}

void PetQuestModel::Refresh() {
    if (CanBeComplete == Quest->CanBeComplete) return;
    // Stored before the call, so listeners already read the new value.
    CanBeComplete = Quest->CanBeComplete;
    InvokeChanged();
}

DESCRIBE(PetQuestModel) {
    type.Property("Quest", &PetQuestModel::Quest)
        .Property("PetID", &PetQuestModel::PetID)
        .Property("CanBeComplete", &PetQuestModel::CanBeComplete)
        .Property("ID", &PetQuestModel::ID)
        .Property("Requires", &PetQuestModel::Requires)
        .Property("Rewards", &PetQuestModel::Rewards)
        .Property("MainDemandID", &PetQuestModel::MainDemandID)
        .Property("TotalReward", &PetQuestModel::TotalReward)
        .Property("EvolutionPointsReward", &PetQuestModel::EvolutionPointsReward)
        .Property("RequiresItems", &PetQuestModel::RequiresItems)
        .Property("CheatEnabled", &PetQuestModel::CheatEnabled);
}

}  // namespace Fernhollow
