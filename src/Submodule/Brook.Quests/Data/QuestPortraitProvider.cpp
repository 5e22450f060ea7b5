/*
 * Copies the portrait list out of the module settings once, at construction, and then finds a
 * quest's portrait by the giver in its order data.
 */
#include "Submodule/Brook.Quests/Data/QuestPortraitProvider.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"
#include "General/Quests/Quest.h"
#include "Submodule/Brook.Quests/Data/BrookQuestData.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

QuestPortraitProvider::QuestPortraitProvider(AssetsManager& assetsManager) {
    // Without settings the list stays empty, so Get finds no portrait and RandomPerson returns
    // EMPTY.
    if (auto* settings = assetsManager.GetModuleSettings<QuestPortraitsSettings>())
        _portraits = settings->QuestPortraits;
}

Sprite* QuestPortraitProvider::Get(const Quest& quest) const {
    // A quest whose payload is of another type has no giver to look up.
    const auto* data = Cast<BrookQuestData>(quest.Data);
    if (!data) return nullptr;
    const auto found = std::ranges::find_if(_portraits, [&](const auto& entry) { return entry.ID == data->PersonID; });
    return found == _portraits.end() ? nullptr : found->Portrait.Get();
}

DESCRIBE(QuestPortraitsSettings, "Fernhollow.Submodule.Brook.Quests.QuestPortraitsSettings") {
    type.Field("QuestPortraits", &QuestPortraitsSettings::QuestPortraits);
}

DESCRIBE(QuestPortraitProvider) {}

}  // namespace Fernhollow
