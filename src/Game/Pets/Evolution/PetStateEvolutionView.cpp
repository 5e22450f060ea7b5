/*
 * Shows one pet's progress to its next gift, the gift itself and an image for its level, and
 * redraws them when the pet's events fire. SetData moves the subscriptions from the old pet to the
 * new one and draws it afresh. Points move the bar at once, while a change of rewards is held back
 * until the UI is unblocked and then refreshes everything. Interaction changes arrive with a pet's
 * ID and count only for the pet shown.
 */
#include "Game/Pets/Evolution/PetStateEvolutionView.h"

#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Label.h"
#include "Game/Pets/Evolution/AbstractEvolutionProgressBar.h"
#include "Game/Pets/Evolution/PetGiftContentView.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/UI/UIBlocker.h"

namespace Fernhollow {

void PetStateEvolutionView::Construct(PetsInteractionManager& petsInteractionManager, UIBlocker& uiBlocker,
                                      AssetsManager& assetsManager) {
    _uiBlocker = uiBlocker;
    _petsSettings = assetsManager.RequireModuleSettings<PetsSettings>();
    petsInteractionManager.OnChanged.Add(this, &PetStateEvolutionView::HandleInteractionChanged);
}

void PetStateEvolutionView::SetData(Pet* pet) {
    if (_pet) {
        // Without these removals the view would go on reacting to a pet that it no longer shows.
        _pet->Evolution().OnRewardsChanged.RemoveAll(this);
        _pet->Evolution().OnChangeLevel.RemoveAll(this);
        _pet->Evolution().OnPointsChanged.RemoveAll(this);
    }
    _pet = pet;
    // With no pet, the last picture stays as it was.
    if (!pet) return;

    // Forced, because the stored reward may equal the new pet's while the rest differs; and not
    // smooth, so that the new pet's progress appears without an animation.
    UpdateProgress(false, true);
    UpdateData();
    pet->Evolution().OnRewardsChanged.Add(this, &PetStateEvolutionView::HandleRewardsChanged);
    pet->Evolution().OnChangeLevel.Add(this, &PetStateEvolutionView::UpdateData);
    pet->Evolution().OnPointsChanged.Add(this, [this] { UpdateProgress(true, false); });
}

void PetStateEvolutionView::UpdateData() {
    // HandleRewardsChanged may get here after a wait in which the pet was taken away.
    if (!_pet) return;
    UpdateProgress(true, false);
    UpdateGift();
    UpdateEvolutionState();
}

void PetStateEvolutionView::UpdateProgress(bool smooth, bool forceInit) {
    if (_pet) _progress.Show(*_evolutionProgressBar, _pet->Evolution(), smooth, forceInit);
}

// Needs a pet; UpdateData checks for one first.
void PetStateEvolutionView::UpdateGift() {
    const PetEvolutionLevel& level = _pet->Evolution();
    _gift->SetSprite(level.RewardIcon() ? level.RewardIcon() : _defaultGiftSprite.Get());
    _giftCount->SetText(level.GiftCount() > 0 ? std::to_string(level.GiftCount()) : "");
    // Past the last gift there is nothing to list, rather than what was collected already.
    _giftContentView->Init(level.NextReward() ? *level.NextReward() : EvolutionRewardSettings{});
}

void PetStateEvolutionView::UpdateEvolutionState() {
    const auto& images = _petsSettings->EvolutionLevelsStateImages;
    const int level = _pet->Evolution().Level();
    // A level without an image keeps the one shown before.
    if (HasIndex(images, level)) _evolutionStateImage->SetSprite(images[level]);
}

Task<> PetStateEvolutionView::HandleRewardsChanged() {
    co_await UntilUnblocked(*_uiBlocker);
    UpdateData();
}

void PetStateEvolutionView::HandleInteractionChanged(const std::string& petID) {
    if (_pet && _pet->ID() == petID) UpdateProgress(false, false);
}

DESCRIBE(PetStateEvolutionView) {
    using View = PetStateEvolutionView;
    type.Field("_evolutionProgressBar", &View::_evolutionProgressBar)
        .Field("_defaultGiftSprite", &View::_defaultGiftSprite)
        .Field("_gift", &View::_gift)
        .Field("_giftCount", &View::_giftCount)
        .Field("_giftContentView", &View::_giftContentView)
        .Field("_evolutionStateImage", &View::_evolutionStateImage);
}

}  // namespace Fernhollow
