/*
 * Picks a random line for a pet, once at construction and again at each interaction. The lines
 * come from the customization settings, looked up by pet ID.
 */
#include "Submodule/PetViews/Speech/PetTextsModel.h"

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Pets/Interaction/IPetInteractionModel.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

PetTextsModel::PetTextsModel(const std::string& petID, IPetInteractionModel& interactionModel,
                             AssetsManager& assetsManager)
    : _interactionModel(interactionModel) {
    // A pet that is not in the settings leaves the list empty, and the text then stays empty too.
    if (const auto* pet = assetsManager.RequireModuleSettings<CustomizationsSettings>().FindPet(petID)) {
        _texts = pet->Texts;
    }
    interactionModel.OnInteraction.Add(this, &PetTextsModel::ChooseText);
    // Makes Text ready before the first touch.
    ChooseText();
}

void PetTextsModel::ChooseText() {
    // The choice ignores the current line, so the same one can come up twice running. OnChange is
    // raised even then.
    if (!_texts.empty()) _text = RandomUtils::ChoiceRandom(_texts);
    OnChange();
}

void PetTextsModel::Dispose() {
    _interactionModel->OnInteraction.RemoveAll(this);
}

}  // namespace Fernhollow
