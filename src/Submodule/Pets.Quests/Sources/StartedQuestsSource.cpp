/*
 * Serves quests from a script in the settings, picked by pet and evolution level, and remembers in
 * the save which IDs it has given. `Load` has to run first, because `TryGetQuest` and `Save` both
 * use the save data that it fetches.
 */
#include "Submodule/Pets.Quests/Sources/StartedQuestsSource.h"

#include "Architecture/Logger/Log.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/Data/PetQuestSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

StartedQuestsSource::StartedQuestsSource(AssetsManager& assetsManager, PetsManager& petsManager,
                                         SaveManager& saveManager)
    : _settings(assetsManager.RequireModuleSettings<PetStartedQuestsSettings>()),
      _petsManager(petsManager),
      _saveManager(saveManager) {}

Ref<Quest> StartedQuestsSource::TryGetQuest(const std::string& petID, const QuestList& activeQuests, const QuestList&,
                                            const std::vector<std::string>&) {
    const Pet* pet = _petsManager.GetPetByID(petID);
    if (!pet) {
        Log::Error("Pet is null, petID: " + petID);
        return nullptr;
    }
    const QuestList* script = ScriptOf(petID, pet->Evolution().Level());
    if (!script) return nullptr;
    // The first quest that is neither active nor given wins. With a script of A, B and A given, B
    // is returned and recorded; the next call finds nothing and returns null.
    for (const auto& quest : *script) {
        const bool isActive = std::ranges::find(activeQuests, quest->ID, &Quest::ID) != activeQuests.end();
        if (isActive || Contains(_saveData->GivedQuests, quest->ID)) continue;
        // Recorded on handing out, not on completion, so an unfinished quest is not given again
        // either.
        _saveData->GivedQuests.push_back(quest->ID);
        SetDirty(true);
        return quest;
    }
    return nullptr;
}

void StartedQuestsSource::Load() {
    _saveData = _saveManager.Get<StartedQuestsSourceSave>();
}

void StartedQuestsSource::Save() {
    _saveManager.Set(*_saveData);
}

const QuestList* StartedQuestsSource::ScriptOf(const std::string& petID, int level) const {
    for (const auto& chain : _settings.Chains) {
        // The first chain with the pet's ID decides, even if it has no quests for this level.
        if (chain->PetID.ID == petID) return chain->QuestsByLevel.Find(level);
    }
    return nullptr;
}

DESCRIBE(StartedQuestsSourceSave, "Fernhollow.Submodule.Pets.Quests.StartedQuestsSourceSave") {
    type.Field("GivedQuests", &StartedQuestsSourceSave::GivedQuests);
}

DESCRIBE(StartedQuestsSource) {}

}  // namespace Fernhollow
