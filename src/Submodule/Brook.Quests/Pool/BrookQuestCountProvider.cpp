/*
 * Looks up the number of quests for the player's current level and passes level changes on through
 * its own OnChange.
 */
#include "Submodule/Brook.Quests/Pool/BrookQuestCountProvider.h"

#include "Engine/Reflection/Describe.h"
#include "General/GameResources/IPlayerLevelProvider.h"

namespace Fernhollow {

BrookQuestCountProvider::BrookQuestCountProvider(IPlayerLevelProvider& playerLevelProvider)
    : _playerLevelProvider(playerLevelProvider) {
    playerLevelProvider.OnChange.Add(this, [this] { OnChange(); });
}

int BrookQuestCountProvider::Get() const {
    if (QuestCountByPlayerLevel.empty()) return 0;
    // The fallback is worked out even when the level is found, so the table must not be empty
    // here. With entries 1: 2 and 5: 3, level 3 gets 3.
    return QuestCountByPlayerLevel.ValueOr(_playerLevelProvider.Get(),
                                           std::prev(QuestCountByPlayerLevel.end())->second);
}

DESCRIBE(BrookQuestCountProvider) {}

}  // namespace Fernhollow
