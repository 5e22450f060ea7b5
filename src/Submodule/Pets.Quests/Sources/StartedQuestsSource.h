/*
 * Declares the source of scripted quests along with its save object, which is what carries the
 * given IDs from one session to the next.
 */
#pragma once

#include "Submodule/Pets.Quests/Sources/IQuestSource.h"

namespace Fernhollow {

class AssetsManager;
class PetStartedQuestsSettings;
class PetsManager;

class StartedQuestsSourceSave final : public SaveObject {
public:
    // One list for all pets, so an ID shared by two chains is given only once.
    std::vector<std::string> GivedQuests;
};

/// Hands out the scripted wishes of a pet's evolution level, each only once.
class StartedQuestsSource final : public IQuestSource, public ISaveEntity, public ILoader {
public:
    StartedQuestsSource(AssetsManager& assetsManager, PetsManager& petsManager, SaveManager& saveManager);

    Ref<Quest> TryGetQuest(const std::string& petID, const QuestList& activeQuests, const QuestList&,
                           const std::vector<std::string>&) override;

    void Load() override;
    void Save() override;

private:
    const QuestList* ScriptOf(const std::string& petID, int level) const;

    PetStartedQuestsSettings& _settings;
    PetsManager& _petsManager;
    SaveManager& _saveManager;
    // Null until `Load`.
    Ref<StartedQuestsSourceSave> _saveData;
};

}  // namespace Fernhollow
