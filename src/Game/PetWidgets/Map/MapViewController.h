#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
class DiContainer;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class AssetsManager;
class GameResourcesManager;
class IPetCollection;
class IPetPriceDataProvider;
class IPlayerLevelProvider;
class MapData;
class PetEvolutionLevel;
class PetMapView;
class PetsManager;
class PetsSettings;
class QuestElement;
class ScrollRectWithZoom;

/// The zoomable map of all pets. Those that the player's level has not reached lie under clouds, a particle each.
class MapViewController final : public Component {
public:
    void Construct(DiContainer& container, AssetsManager& assetsManager, GameResourcesManager& resourcesManager,
                   IPlayerLevelProvider& playerLevelProvider, PetsManager& petsManager, IPetCollection& collection,
                   IPetPriceDataProvider& prices);

    void Show();
    void FocusOnItem(const std::string& petID, bool instant);
    /// Fades these clouds out.
    Routine HideClouds(std::vector<int> indexes);
    /// How much of the price the player's coins cover, from 0 to 1.
    float GetProgress(const QuestElement* price) const;
    float GetProgress(const PetEvolutionLevel& evolution) const;

    Event<const std::string&> PetClicked;

private:
    friend Description<MapViewController>;
    using CloudsByPet = OrderedMap<std::string, std::vector<int>>;

    void WhenWoken() override;
    void BuildClouds();
    void SpawnPetsViews();
    /// Gives the clouds of the pets that are within reach.
    CloudsByPet UpdatePetsViews();
    /// Whether the pet is within reach.
    bool UpdatePetView(PetMapView& view) const;
    void SetParticles();
    void OnLevelChanged();
    void OnPetClicked(const std::string& petID) { PetClicked(petID); }
    bool IsCloud(int index) const { return index >= 0 && index < CountOf(_cloudParticles); }

    float _initialScale = 1;
    float _focusTime = 0;
    Weak<ScrollRectWithZoom> _scroll;
    Ref<MapData> mapData;
    /// The scale of its object is the width of a cloud.
    Weak<ParticleSystem> particlesComponent;
    Weak<SceneObject> petsParent;
    Ref<PetMapView> petViewTemplate;

    OrderedMap<std::string, Weak<PetMapView>> _petsViews;
    std::vector<Particle> _cloudParticles;
    Weak<DiContainer> _container;
    Weak<PetsSettings> _petsSettings;
    Weak<GameResourcesManager> _resourcesManager;
    Weak<IPlayerLevelProvider> _playerLevelProvider;
    Weak<PetsManager> _petsManager;
    Weak<IPetCollection> _collection;
    Weak<IPetPriceDataProvider> _prices;
};

}  // namespace Fernhollow
