/*
 * Offers additional orders in answer to items that appear on the board. The constructor indexes
 * the entries by the items they require, and each new item that is in the index starts a task that
 * waits, looks its entries up again by ID and offers those that are not active. The index points
 * into the settings, so they must outlive this object and their entry list must not be changed.
 */
#include "Submodule/Brook.Quests/Flow/AdditionalQuestOffers.h"

#include <optional>
#include <utility>

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Async/Wait.h"
#include "Engine/Object/Console.h"
#include "General/Entities/EntityInstance.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Submodule/Brook.Quests/Data/BoardQuests.h"
#include "Submodule/Brook.Quests/Data/IQuestPortraitProvider.h"

namespace Fernhollow {
namespace {

constexpr int OfferDelayMs = 1000;

// Returns a pointer borrowed from the candidate list, or null when the list is empty.
template <class Element>
Element* DrawCandidate(const std::vector<RewardCandidate<Element>>& candidates) {
    return candidates.empty() ? nullptr : RandomUtils::ChoiceRandom(candidates).element.Get();
}

/// A drawn candidate that would pay nothing is left out, and none when both would. An entry that offers no resource
/// at all is a plain favour: when its item candidate pays nothing either, it asks and pays nothing.
std::optional<QuestElements> DrawRewards(const AdditionalQuestSetting& entry) {
    // Each list is drawn from once, and a draw that pays nothing is not repeated. With resource
    // amounts of 5 and 0 and no item candidates, about half of the attempts end without an offer.
    ResourceQuestElement* resource = DrawCandidate(entry.ResourcesRewards);
    MergeItemQuestElement* item = DrawCandidate(entry.InstrumentsRewards);
    const bool itemPays = item && item->entityModel && item->amount != 0;
    const bool resourcePays = resource && resource->type != GameResourceType::None && resource->amount != 0;
    if (!itemPays && !entry.ResourcesRewards.empty() && !resourcePays) return std::nullopt;

    QuestElements rewards;
    if (itemPays) rewards.emplace_back(item);
    if (resourcePays) rewards.emplace_back(resource);
    return rewards;
}

}  // namespace

AdditionalQuestOffers::AdditionalQuestOffers(const AdditionalQuestSettings& settings, QuestsManager& questsManager,
                                             IPlayerLevelProvider& playerLevelProvider,
                                             MergeCoreManager& mergeCoreManager,
                                             IQuestPortraitProvider& portraitProvider)
    : _settings(settings),
      _questsManager(questsManager),
      _playerLevelProvider(playerLevelProvider),
      _mergeCoreManager(mergeCoreManager),
      _portraitProvider(portraitProvider) {
    for (const AdditionalQuestSetting& entry : settings.AdditionalQuests) {
        for (const auto& required : entry.Requires) {
            auto& entries = _entriesByItem[required->entityModel->ID];
            // An entry that requires the same item twice is indexed once. OfferLater reads the
            // active orders before its loop, so a second listing would be offered again in the
            // same pass.
            if (!Contains(entries, &entry)) entries.push_back(&entry);
        }
    }
}

void AdditionalQuestOffers::TryCreateAdditionalQuest(const EntityInstance& item) {
    // The level is checked when the item appears, and not again after the wait.
    if (_playerLevelProvider.Get() < _settings.PlayerLevel || !_entriesByItem.Contains(item.model->ID)) return;
    // Finished tasks are dropped only here, which keeps the list from growing with each item.
    std::erase_if(_pending, [](const Task<>& offer) { return offer.IsDone(); });
    _pending.push_back(OfferLater(item.model->ID));
}

void AdditionalQuestOffers::CancelPending() {
    for (const Task<>& offer : _pending) offer.Stop();
    _pending.clear();
}

// The ID is taken by value, so the coroutine owns its copy while it is suspended.
Task<> AdditionalQuestOffers::OfferLater(std::string itemID) {
    co_await Milliseconds(OfferDelayMs);

    // Read after the wait, so that an order added in the meantime is seen. When two equal items
    // appear within the same second, the second task skips an entry that the first has put on the
    // board.
    const QuestList active = BoardQuests::Active(_questsManager);
    for (const AdditionalQuestSetting* entry : _entriesByItem.At(itemID)) {
        if (std::ranges::none_of(active, [&](const auto& quest) { return quest->ID == entry->ID; })) Offer(*entry);
    }
}

void AdditionalQuestOffers::Offer(const AdditionalQuestSetting& entry) {
    const auto isOnBoard = [this](const auto& required) { return _mergeCoreManager.CanTakeResource(*required); };
    if (!std::ranges::all_of(entry.Requires, isOnBoard)) return;

    // Drawn before the quest is built, so a failed draw leaves nothing behind.
    std::optional<QuestElements> rewards = DrawRewards(entry);
    if (!rewards) return;

    const auto quest = New<Quest>();
    quest->rewards = std::move(*rewards);

    // Type and level keep their defaults, Predefined and 0, and there are no follow-ups. The
    // manager thus counts the completed order but starts nothing after it.
    const auto data = New<BrookQuestData>();
    data->PersonID = _portraitProvider.RandomPerson();
    quest->ID = entry.ID;
    quest->Category = BoardQuests::CATEGORY;
    quest->Data = data;
    quest->requirements.assign(entry.Requires.begin(), entry.Requires.end());
    _questsManager.AddQuest(*quest);
    Console::Message("Added Additional quest: " + quest->ID + "\n" + BoardQuests::Summary(*quest));
}

}  // namespace Fernhollow
