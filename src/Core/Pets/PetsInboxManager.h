#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Core/Pets/ObjectSource.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/Lists.h"
#include "Subsystem/AssetsManager/IAssetPreloader.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class PetsSettings;
class SaveManager;

class PetsInboxSaveData final : public SaveObject {
public:
    /// The first is the first out.
    std::vector<std::string> PetsIDs;
};

/// The queue of pets that the player has received and not yet given a room.
class PetsInboxManager final : public ISaveEntity, public ILoader, public IAssetPreloader {
public:
    /// The pet's ID, the kind of its source, and that source's ID.
    using PetAddedHandler = Event<const std::string&, ObjectSource, const std::string&>;

    PetsInboxManager(AssetsManager& assetsManager, SaveManager& saveManager);

    PetAddedHandler OnPetAdded;
    Event<> OnPetRemoved;

    bool HasPetInInbox() const { return Count() > 0; }
    int Count() const { return CountOf(_saveData->PetsIDs); }
    bool IsPetContainsInInbox(const std::string& petId) const { return Contains(_saveData->PetsIDs, petId); }

    void AddPetIDToInbox(const std::string& petId, ObjectSource source, const std::string& sourceID);
    /// Takes the first one out. Throws when there is none.
    std::string GetPetIDFromInbox();
    /// Takes out every one with this ID.
    void GetPetIDFromInbox(const std::string& petId);

    void Load() override;
    void Save() override;
    std::vector<const IReferencedAsset*> GetAssetToLoad(bool blocking) override;

private:
    SaveManager& _saveManager;
    PetsSettings& _settings;
    Ref<PetsInboxSaveData> _saveData;
};

}  // namespace Fernhollow
