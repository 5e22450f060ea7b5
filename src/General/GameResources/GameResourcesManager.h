#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/OrderedMap.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Exchange/IQuestResourcesHandler.h"
#include "General/Quests/Requirements/IQuestRequirementsHandler.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class AssetsManager;
class GameResourcesSettings;
class SaveManager;

class GameResourcesSaveData final : public SaveObject {
public:
    OrderedMap<GameResourceType, Ref<ResourceSave>> resourceSaves;
};

/// Owns the player's balances: changes them, saves them, pays and counts them for quests. None goes below zero.
class GameResourcesManager final : public ISaveEntity,
                                   public ILoader,
                                   public IQuestResourcesHandler,
                                   public IQuestRequirementsHandler {
public:
    GameResourcesManager(AssetsManager& assetsManager, SaveManager& saveManager);

    /// The type, the signed amount and the reason. Regeneration raises only the resource's own event.
    Event<GameResourceType, int, const std::string&> OnResourceChanged;

    /// Null for None. Throws for a type that the settings lack.
    GameResourceLogic* GetResource(GameResourceType type) const;
    /// The balance; 0 for a type that the settings lack.
    int AmountOrZero(GameResourceType type) const;
    /// Changes a balance by a signed amount, regardless of its limit. False, with nothing changed or raised, for None
    /// and for a payment that the balance does not cover.
    bool AddResource(GameResourceType type, int amount, const std::string& reason);
    /// Writes the balances into the elements that active quests require.
    void RefreshRequirements();

    const Type& ElementType() const override;
    void AddRequirement(QuestElement& element, Quest& target) override;
    void RemoveRequirement(QuestElement& element) override;

    bool CanTakeResource(QuestElement& element) override;
    bool CanGiveResource(QuestElement& element) override;
    bool CanTakeResources(const QuestElements& elements) override;
    bool CanGiveResources(const QuestElements& elements) override;
    bool TakeResource(QuestElement& element, const std::string& reason) override;
    bool GiveResource(QuestElement& element, const std::string& reason) override;
    bool TakeResources(const QuestElements& elements, const std::string& reason) override;
    bool GiveResources(const QuestElements& elements, const std::string& reason) override;

    void Load() override;
    void Save() override;

private:
    void Count(ResourceQuestElement& element) const;
    bool Take(QuestElement& element, const std::string& reason);
    bool Give(QuestElement& element, const std::string& reason);
    /// Whether the amounts, added up by type, all stay within the limit that the resource gives.
    bool TotalsWithin(const QuestElements& elements, int (GameResourceLogic::*limit)() const) const;

    SaveManager& _saveManager;
    GameResourcesSettings& _settings;
    Ref<GameResourcesSaveData> _saveData;
    std::vector<Ref<ResourceQuestElement>> _requirements;
};

}  // namespace Fernhollow
