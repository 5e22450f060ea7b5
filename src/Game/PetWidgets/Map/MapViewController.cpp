/*
 * Builds a map of pet views and cloud particles on waking, then refreshes both from the player's
 * level, coins and pets. UpdatePetsViews is the shared step: it redraws each view and returns the
 * clouds of the pets within reach. Show clears those clouds at once, while a level change on the
 * visible map fades them through HideClouds. Cloud indexes in mapData are also places in
 * _cloudParticles, so the two lists must keep the same order. Once built, clouds are only ever
 * made more transparent here.
 */
#include "Game/PetWidgets/Map/MapViewController.h"

#include "Architecture/Logger/Log.h"
#include "Core/Pets/IPetCollection.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Model/PetEvolutionLevel.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Async/Wait.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Reflection/Describe.h"
#include "Game/PetWidgets/Map/MapData.h"
#include "Game/PetWidgets/Map/PetMapView.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "General/Quests/QuestElement.h"
#include "Submodule/PetsGenerator/PetPriceDataProvider.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/ScrollFocus/ScrollRectFocusExtensions.h"
#include "Subsystem/UI/Widgets/ScrollRectWithZoom.h"

namespace Fernhollow {

namespace {

// From an alpha of 1 a cloud needs about 85 steps of 3/255, so with 0.01 s between them a fade
// lasts about 0.85 s or longer.
constexpr float FadeStep = 3 / 255.0f;
constexpr float FadeInterval = 0.01f;

}  // namespace

void MapViewController::Construct(DiContainer& container, AssetsManager& assetsManager,
                                  GameResourcesManager& resourcesManager, IPlayerLevelProvider& playerLevelProvider,
                                  PetsManager& petsManager, IPetCollection& collection, IPetPriceDataProvider& prices) {
    _container = container;
    _petsSettings = assetsManager.RequireModuleSettings<PetsSettings>();
    _resourcesManager = resourcesManager;
    _playerLevelProvider = playerLevelProvider;
    _petsManager = petsManager;
    _collection = collection;
    _prices = prices;
    playerLevelProvider.OnChange.Add(this, &MapViewController::OnLevelChanged);
}

void MapViewController::WhenWoken() {
    BuildClouds();
    SpawnPetsViews();
}

void MapViewController::BuildClouds() {
    const Vec2 scale = particlesComponent->GetObject().Scale();
    particlesComponent->maxParticles = CountOf(mapData->Clouds);
    for (const CloudMapData& cloud : mapData->Clouds) {
        Particle& particle = _cloudParticles.emplace_back();
        // Dividing by the object's scale cancels it out: at scale 200, a cloud placed at 400 is
        // stored at 2.
        particle.position = cloud.Position / scale;
        particle.rotation = cloud.Rotation;
        // The lifetime carries the sprite index: index 3 becomes 3.1, a little above the whole
        // number.
        particle.remainingLifetime = static_cast<float>(cloud.SpriteIndex) + 0.1f;
    }
}

void MapViewController::SpawnPetsViews() {
    const PetMapView::Factory factory(*_container);
    for (const PetMapData& pet : mapData->Pets) {
        PetMapView& view = factory.Create(*petViewTemplate, *petsParent);
        view.GetObject().SetAnchoredPosition(pet.Position);
        view.Init(pet.Id, std::bind_front(&MapViewController::OnPetClicked, this));
        // UpdatePetsViews dereferences this entry for each pet in mapData, so the views must exist
        // before Show runs.
        _petsViews[pet.Id] = view;
    }
}

void MapViewController::Show() {
    _scroll->SetScale(_initialScale);
    for (const auto& [petID, clouds] : UpdatePetsViews()) {
        for (const int index : clouds) {
            if (IsCloud(index)) _cloudParticles[index].startColor.a = 0;
        }
    }
    SetParticles();
}

void MapViewController::OnLevelChanged() {
    // A hidden map needs no fade, as Show does the same update at once.
    if (!GetObject().ActiveInHierarchy()) return;
    for (const auto& [petID, clouds] : UpdatePetsViews()) HideClouds(clouds);
}

MapViewController::CloudsByPet MapViewController::UpdatePetsViews() {
    CloudsByPet cleared;
    for (const PetMapData& pet : mapData->Pets) {
        if (UpdatePetView(*_petsViews[pet.Id])) cleared[pet.Id] = pet.CloudsForHide;
    }
    return cleared;
}

bool MapViewController::UpdatePetView(PetMapView& view) const {
    const PetSettings* settings = _petsSettings->GetSettingsByID(view.PetID);
    const PetPriceData* offer = _prices->Get(view.PetID);
    const Pet* pet = _petsManager->GetPetByID(view.PetID);
    // A pet in the collection counts as open even when PetsManager has no such pet.
    const bool isOpen = pet || _collection->PetsIDs().Contains(view.PetID);

    const int level = _playerLevelProvider->Get();
    const bool isAvailable = offer && Contains(_prices->GetAvailableByLevel(level), offer);
    for (const auto& [unlockedLevel, price] : _prices->GetNotAvailableByLevel(level)) {
        // Offers are matched by address, so both lookups must give the same object.
        if (price == offer) view.SetUnlockedLevel(level, unlockedLevel);
    }

    if (pet) {
        view.UpdateAvatar(pet->Evolution().Avatar());
        view.SetProgress(GetProgress(pet->Evolution()));
    } else if (settings && !settings->EvolutionSettings.empty()) {
        // With no live pet, an open one shows its last stage's avatar and the others their first.
        // The bar then measures coins against the price of the pet itself, not of an evolution.
        view.UpdateAvatar((isOpen ? settings->EvolutionSettings.back() : settings->EvolutionSettings.front()).Avatar);
        view.SetProgress(GetProgress(offer ? offer->PetPrice.Get() : nullptr));
    }
    // An open pet without a live Pet counts as completed, like a grown one.
    view.UpdateView(isOpen, isOpen && (!pet || pet->IsGrown()), isAvailable);
    return isOpen || isAvailable;
}

void MapViewController::SetParticles() {
    particlesComponent->SetParticles(_cloudParticles);
    // Pausing keeps the lifetimes from running down, as they hold the sprite indexes.
    particlesComponent->Pause();
}

// The indexes are taken by value, since the coroutine outlives the map its caller holds. Those
// with no matching cloud are dropped before use.
Routine MapViewController::HideClouds(std::vector<int> indexes) {
    std::erase_if(indexes, [this](int index) { return !IsCloud(index); });
    while (!indexes.empty()) {
        for (const int index : indexes) {
            float& alpha = _cloudParticles[index].startColor.a;
            alpha = std::max(alpha - FadeStep, 0.0f);
        }
        // Clouds that were already clear leave on the first pass, so a repeated call for them ends
        // quickly.
        std::erase_if(indexes, [this](int index) { return _cloudParticles[index].startColor.a <= 0; });
        SetParticles();
        co_await Seconds(FadeInterval);
    }
}

void MapViewController::FocusOnItem(const std::string& petID, bool instant) {
    const PetMapView* view = _petsViews.ValueOr(petID);
    if (!view) {
        _scroll->SetNormalizedPosition(Vec2(0.5f));
        Log::Error("Pet view with id {0} not found", petID);
    } else if (instant) {
        ScrollRectFocusExtensions::FocusOnItem(*_scroll, *view->FocusTransform);
    } else {
        ScrollRectFocusExtensions::FocusOnItemRoutine(*_scroll, *view->FocusTransform, _focusTime);
    }
}

float MapViewController::GetProgress(const QuestElement* price) const {
    if (!price) return 0;
    const int coins = _resourcesManager->GetResource(GameResourceType::Coins)->Amount();
    // 30 coins against a price of 120 give 0.25. The comparison caps the result at 1 and also
    // catches a price of 0 before the division.
    return coins >= price->amount ? 1 : static_cast<float>(coins) / static_cast<float>(price->amount);
}

float MapViewController::GetProgress(const PetEvolutionLevel& evolution) const {
    return GetProgress(evolution.EvolutionPrice());
}

DESCRIBE(MapViewController) {
    type.Field("_initialScale", &MapViewController::_initialScale)
        .Field("_focusTime", &MapViewController::_focusTime)
        .Field("_scroll", &MapViewController::_scroll)
        .Field("mapData", &MapViewController::mapData)
        .Field("particlesComponent", &MapViewController::particlesComponent)
        .Field("petsParent", &MapViewController::petsParent)
        .Field("petViewTemplate", &MapViewController::petViewTemplate);
}

}  // namespace Fernhollow
