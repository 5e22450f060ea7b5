/*
 * Opens two screen buttons as soon as there is a pet. Both rules listen for added pets and also
 * check, on subscribing, whether one is there already. PetsWindowMechanic extends the first rule
 * with the pets in PetsManager, so either source is enough.
 */
#include "Game/PetUnlocks/FirstPetRules.h"

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void CustomizationWindowMechanic::Construct(PetsCustomizationsManager& petsCustomizationsManager) {
    _petsCustomizationsManager = petsCustomizationsManager;
}

bool CustomizationWindowMechanic::IsReached() const {
    return !_petsCustomizationsManager->Datas().empty();
}

void CustomizationWindowMechanic::Subscribe() {
    _petsCustomizationsManager->OnPetAdded.Add(this, [this](PetCustomizationData&) { Open(); });
    // The pet may have come before this object was first shown.
    if (IsClosed() && IsReached()) Open();
}

void CustomizationWindowMechanic::Unsubscribe() {
    if (_petsCustomizationsManager) _petsCustomizationsManager->OnPetAdded.RemoveAll(this);
}

void PetsWindowMechanic::Construct(PetsManager& petsManager) {
    _petsManager = petsManager;
}

bool PetsWindowMechanic::IsReached() const {
    return CustomizationWindowMechanic::IsReached() || !_petsManager->Pets().empty();
}

void PetsWindowMechanic::Subscribe() {
    // The base check calls the virtual IsReached(), which here looks at PetsManager too, so a pet
    // already there opens this rule before the next line runs. _petsManager must therefore be set
    // first.
    CustomizationWindowMechanic::Subscribe();
    _petsManager->OnPetAdded.Add(this, [this](Pet&) { Open(); });
}

void PetsWindowMechanic::Unsubscribe() {
    CustomizationWindowMechanic::Unsubscribe();
    if (_petsManager) _petsManager->OnPetAdded.RemoveAll(this);
}

DESCRIBE(CustomizationWindowMechanic) {}

DESCRIBE(PetsWindowMechanic) {}

}  // namespace Fernhollow
