/*
 * Ties a quest's completion state to its requirements and converts the quest to and from its
 * record. A change in a requirement triggers `RefreshRequirements`, which raises events only when
 * readiness flips, while a change in the payload is passed on directly. After `Load`, `Init` has
 * to run to make these subscriptions and compute the state.
 */
#include "General/Quests/Quest.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {
namespace {

std::vector<Ref<QuestElementSave>> SaveElements(const QuestElements& elements) {
    std::vector<Ref<QuestElementSave>> saves;
    for (const auto& element : elements) saves.push_back(element->Save());
    return saves;
}

QuestElements LoadElements(const std::vector<Ref<QuestElementSave>>& saves) {
    QuestElements elements;
    for (const auto& save : saves) {
        elements.push_back(save->LoadToInstance());
        // The type name comes from the record, as there is no element to ask.
        if (!elements.back()) throw std::runtime_error("A " + save->GetType().Name() + " cannot be rebuilt");
    }
    return elements;
}

}  // namespace

void Quest::Init() {
    if (Data) SetData(*Data);
    for (const auto& element : requirements) {
        // Removing first keeps a single subscription per element when `Init` is repeated.
        element->OnChanged.Remove(this, &Quest::RefreshRequirements);
        element->OnChanged.Add(this, &Quest::RefreshRequirements);
    }
    RefreshRequirements();
}

void Quest::SetData(IQuestData& data) {
    // The old payload has to be released before `Data` is overwritten, or it would go on notifying
    // this quest. `Init` passes the current payload, for which this pair simply renews the
    // subscription.
    if (Data) Data->OnChanged.Remove(this, &Quest::InvokeQuestChanges);
    Data = data;
    data.OnChanged.Add(this, &Quest::InvokeQuestChanges);
}

void Quest::RefreshRequirements() {
    // With no requirements `all_of` is true, so such a quest becomes ready at its first test.
    const bool ready = std::ranges::all_of(requirements, [](const auto& element) { return element->CanBeClaimed(); });
    if (ready == CanBeComplete) return;
    // Stored before the events, so that listeners read the new state and a nested refresh with the
    // same result stops at the check above.
    CanBeComplete = ready;
    OnReadyToComplete(*this);
    InvokeQuestChanges();
}

void Quest::InvokeQuestChanges() {
    OnQuestChanged(*this);
    InvokeChanged();
}

float Quest::Progress() const {
    // This avoids dividing by zero. Comparisons such as `<` with NaN are false, so callers should
    // test `HasRequires` first. Otherwise, progress of 0.5 and 1 gives 0.75.
    if (!HasRequires()) return std::numeric_limits<float>::quiet_NaN();
    float sum = 0;
    for (const auto& element : requirements) sum += element->Progress();
    return sum / static_cast<float>(requirements.size());
}

QuestSave Quest::Save() const {
    return {ID, Category, Data ? Data->Save() : Ref<QuestDataSave>(), SaveElements(requirements),
            SaveElements(rewards)};
}

void Quest::Load(const QuestSave& save) {
    ID = save.ID;
    Category = save.Category;
    // ID and category are already set when the payload receives the quest, but the requirements
    // and rewards are not yet loaded.
    Data = save.Data ? save.Data->LoadToInstance(*this) : Ref<IQuestData>();
    requirements = LoadElements(save.Requires);
    rewards = LoadElements(save.Rewards);
}

DESCRIBE(QuestSave) {
    type.Field("ID", &QuestSave::ID)
        .Field("Category", &QuestSave::Category)
        .Field("Data", &QuestSave::Data)
        .Field("Requires", &QuestSave::Requires)
        .Field("Rewards", &QuestSave::Rewards);
}

// `requires` is a C++20 keyword and cannot name a member, so the reflected name differs from
// `requirements`.
DESCRIBE(Quest) {
    type.Field("ID", &Quest::ID)
        .Field("Category", &Quest::Category)
        .Field("Data", &Quest::Data)
        .Field("requires", &Quest::requirements)
        .Field("rewards", &Quest::rewards)
        .Property("CanBeComplete", &Quest::CanBeComplete)
        .Property("GetFirstRequire", &Quest::GetFirstRequire)
        .Property("GetFirstReward", &Quest::GetFirstReward)
        .Property("HasRequires", &Quest::HasRequires)
        .Property("Progress", &Quest::Progress)
        .Method("InvokeShow", &Quest::InvokeShow)
        .Method("InvokeTryComplete", &Quest::InvokeTryComplete)
        .Method("InvokeComplete", &Quest::InvokeComplete);
}

}  // namespace Fernhollow
