/*
 * Spreads a popup model over the window's widgets and acts on it. SetModel fills the caption,
 * rewards, button and portrait, HandleGoToPet runs the action that the model carries, and
 * HideAndGiveRewards closes the window and starts an effect for each reward view.
 */
#include "Game/Pets/Offers/PetBuyPopup.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Pets/HUD/BuyEvolutionButton.h"
#include "Game/Pets/Offers/PetBuyPopupModel.h"
#include "Game/RewardHolder/RewardHolderView.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void PetBuyPopup::Construct(FXCollectBonusManager& fxCollectBonusManager, UIManager& windows) {
    _fxCollectBonusManager = fxCollectBonusManager;
    _windows = windows;
}

void PetBuyPopup::SetModel(IModel* model) {
    UIWindow::SetModel(model);
    // Null for a null model or one of another type; the widgets below then keep their last
    // content.
    _popupModel = Cast<IPetBuyPopupModel>(model);
    // HideAndGiveRewards switches this object off, so it has to be switched on again for the next
    // model.
    _rewardViewController->GetObject().SetActive(true);
    if (!_popupModel) return;

    _caption->SetText(_popupModel->Caption.value_or(""));
    _rewardViewController->SetModel(_popupModel->RewardHolderModel);
    _buyEvolutionButton->SetModel(_popupModel->ButtonModel);
    _portrait->SetSprite(_popupModel->Portrait);
    // Exactly one of the two portraits is active: the model's sprite, or the default when it has
    // none.
    _portrait->GetObject().SetActive(_popupModel->Portrait != nullptr);
    _defaultPortrait->GetObject().SetActive(!_popupModel->Portrait);
    _goToPetButton->GetObject().SetActive(_popupModel->ShowGoToPetButton);
    // SetModel can run again on the same window, and without the removal the handlers would add
    // up.
    _goToPetButton->OnClick.RemoveAll(this);
    _goToPetButton->OnClick.Add(this, &PetBuyPopup::HandleGoToPet);
}

void PetBuyPopup::HandleGoToPet() {
    // The action is copied before the call, so it stays valid even if running it replaces the
    // model.
    if (const auto action = _popupModel ? _popupModel->GoToPetAction : nullptr) action();
}

void PetBuyPopup::HideAndGiveRewards() {
    _windows->Hide(PetsWindowType::BuyPetWindow);
    _rewardViewController->GetObject().SetActive(false);
    for (const auto& [reward, view] : _rewardViewController->RewardViews()) {
        _fxCollectBonusManager->CreateRewardFX(*reward, view->GetObject());
    }
}

DESCRIBE(PetBuyPopup) {
    type.Field("_caption", &PetBuyPopup::_caption)
        .Field("_rewardViewController", &PetBuyPopup::_rewardViewController)
        .Field("_buyEvolutionButton", &PetBuyPopup::_buyEvolutionButton)
        .Field("_portrait", &PetBuyPopup::_portrait)
        .Field("_defaultPortrait", &PetBuyPopup::_defaultPortrait)
        .Field("_goToPetButton", &PetBuyPopup::_goToPetButton);
}

}  // namespace Fernhollow
