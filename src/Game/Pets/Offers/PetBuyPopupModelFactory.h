#pragma once

#include "Game/Pets/Offers/PetBuyPopupModel.h"

namespace Fernhollow {

class AssetsManager;
class IGameStateController;
class IPetPriceDataProvider;
class Pet;
class PetGenerator;
class PetsInSlotsManager;
class PetsSettings;

/// Describes a pet for its window: the next evolution of one that lives in a room, or the terms of one on offer.
class PetBuyPopupModelFactory final : public virtual Object {
public:
    using Action = IBuyEvolutionButtonModel::Action;

    PetBuyPopupModelFactory(IGameStateController& gameStateController, BuyEvolutionButtonModel::Factory& buttonFactory,
                            PetsInSlotsManager& petsInSlotsManager, PetGenerator& petGenerator,
                            IPetPriceDataProvider& priceProvider, AssetsManager& assetsManager);

    Ref<IPetBuyPopupModel> Create(const std::string& petID, Action evolveAction, Action buyAction);

private:
    void DescribeResident(IPetBuyPopupModel& model, const Pet& pet, Action evolve);
    void DescribeOffer(IPetBuyPopupModel& model, const std::string& petID, Action buy);

    IGameStateController& _gameStateController;
    BuyEvolutionButtonModel::Factory& _buttonFactory;
    PetsInSlotsManager& _petsInSlotsManager;
    PetGenerator& _petGenerator;
    IPetPriceDataProvider& _priceProvider;
    PetsSettings& _settings;
};

}  // namespace Fernhollow
