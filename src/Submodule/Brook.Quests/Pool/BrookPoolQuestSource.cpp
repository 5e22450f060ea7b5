/*
 * Supplies quests from an inner source first and then by weighted random draw from the pool. A
 * draw leaves out quests that are active or still in the saved list of completed ones.
 * OnQuestComplete feeds that list and trims it, which is how a quest becomes available again.
 */
#include "Submodule/Brook.Quests/Pool/BrookPoolQuestSource.h"

#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Pool/BrookQuestPool.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

BrookPoolQuestSource::BrookPoolQuestSource(IBrookQuestSource* innerSource, QuestsManager& questsManager,
                                           SaveManager& saveManager, IBrookQuestPool& questPool)
    : _innerSource(innerSource), _questsManager(questsManager), _saveManager(saveManager), _questPool(questPool) {
    questsManager.OnQuestComplete.Add(this, &BrookPoolQuestSource::OnQuestComplete);
}

Quest* BrookPoolQuestSource::TryGetQuest() {
    // What the inner source gives is passed on without a check against the excluded IDs.
    if (Quest* quest = _innerSource ? _innerSource->TryGetQuest() : nullptr) return quest;
    const auto excluded = GetExcludeQuestList();
    // A copy, so that erasing candidates leaves the pool itself whole.
    auto candidates = _questPool.QuestPool();
    std::erase_if(candidates, [&](const auto& entry) { return Contains(excluded, entry.Value->ID); });
    const auto* drawn = WeightedUtils::SelectRandomWeighted(candidates);
    // The copy dies here, but the pool still holds the quest, so the pointer stays good.
    return drawn ? drawn->Value.Get() : nullptr;
}

std::vector<std::string> BrookPoolQuestSource::GetExcludeQuestList() const {
    std::vector<std::string> ids;
    for (const auto& quest : *_questsManager.GetActiveQuests()) ids.push_back(quest->ID);
    ids.insert(ids.end(), _saveData->LastQuests.begin(), _saveData->LastQuests.end());
    return ids;
}

// Has to run before a draw or a completion, since both read _saveData.
void BrookPoolQuestSource::Load() {
    _saveData = _saveManager.Get<BrookPoolQuestSourceSave>();
}

void BrookPoolQuestSource::Save() {
    _saveManager.Set(*_saveData);
}

void BrookPoolQuestSource::Dispose() {
    _questsManager.OnQuestComplete.Remove(this, &BrookPoolQuestSource::OnQuestComplete);
}

void BrookPoolQuestSource::OnQuestComplete(Quest& quest) {
    auto& last = _saveData->LastQuests;
    last.push_back(quest.ID);
    // With a count of 3, the fourth completion drops the three oldest IDs and leaves just the
    // newest.
    if (SkipLastQuestCount > 0 && CountOf(last) > SkipLastQuestCount)
        last.erase(last.begin(), last.begin() + SkipLastQuestCount);
    SetDirty(true);
}

DESCRIBE(BrookPoolQuestSourceSave, "Fernhollow.Submodule.Brook.Quests.BrookPoolQuestSourceSave") {
    type.Field("LastQuests", &BrookPoolQuestSourceSave::LastQuests);
}

DESCRIBE(BrookPoolQuestSource) {}

}  // namespace Fernhollow
