#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Core/Pets/Model/Pet.h"
#include "Subsystem/AssetsManager/IAssetPreloader.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class AssetsManager;
class IPetMediator;
class PetsSettings;
class SaveManager;

/// Owns the player's pets. It lets their demands decay in real time, also while the game is closed, turns rewards into
/// their points, and pays their gifts.
class PetsManager final : public ISaveEntity, public ILoader, public IAssetPreloader, public virtual IDisposable {
public:
    /// The pet, its evolution level, and the gift's index in that level and among all of the pet's gifts.
    using EvolutionRewardReceivedDelegate = Event<Pet&, int, int, int>;

    PetsManager(SaveManager& saveManager, IPetMediator& mediator, AssetsManager& assetsManager);

    Event<Pet&> OnPetAdded;
    Event<Pet&> OnPetRemoved;
    Event<Pet&> OnPetEvolved;
    Event<Pet&> OnPetReadyToEvolution;
    Event<Pet&> OnPetEvolutionPointsChanged;
    EvolutionRewardReceivedDelegate OnEvolutionRewardReceived;

    const std::vector<Ref<Pet>>& Pets() const { return _pets; }
    Pet* GetPetByID(const std::string& petID) const;
    /// Null for an unknown kind. It does not mind making a second pet of one kind.
    Pet* CreateAndAddPet(const std::string& petID);
    void RemovePet(const std::string& petID);
    void GrownPet(const std::string& petID);

    /// Catches up the time away, and from then on decays every second.
    void ActivatePets();
    /// Steps from one change of level to the next, so a year costs no more than an hour.
    void UpdatePetsAfterDowntime(double seconds);
    void UpdatePerSecond();
    void OnApplicationFocusChanged(bool focus);

    /// Null when there is no such pet or demand; the four operations below then give false.
    PetDemand* TryGetDemand(const std::string& petID, const std::string& demandID) const;
    bool AddDemandPoints(const std::string& petID, const std::string& demandID, float points, bool withCoefficient);
    bool RemoveDemandPoints(const std::string& petID, const std::string& demandID, float points);
    /// While a gift waits to be collected the points are dropped, and the result is still true.
    bool AddEvolutionPoints(const std::string& petID, float points, bool withCoefficient);
    bool RemoveEvolutionPoints(const std::string& petID, float points);

    /// Pays every gift that the pet has reached.
    void GetRewards(Pet& pet);

    void Load() override;
    void Save() override;
    void Dispose() override;
    /// The pets as they look now are needed at once; their later levels may follow.
    std::vector<const IReferencedAsset*> GetAssetToLoad(bool blocking) override;

private:
    void Subscribe(Pet& pet);
    void HandleEvolved(Pet& pet);
    void HandleReadyToEvolution(Pet& pet) { OnPetReadyToEvolution(pet); }

    void CatchUp();
    void MarkUpdated();
    void ForgetIdleTime(const Pet* ignored = nullptr);

    SaveManager& _saveManager;
    IPetMediator& _mediator;
    PetsSettings& _settings;
    Ref<PetsSaveData> _saveData;
    std::vector<Ref<Pet>> _pets;
    bool _isActive = false;
};

}  // namespace Fernhollow
