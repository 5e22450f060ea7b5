/*
 * Shows a pet's avatar, its progress towards the next gift, and the number of gifts after that.
 * SetData replaces the pet and redraws everything without animation, while UpdateData refreshes
 * the same pet with a smooth bar. The refresh methods do nothing without a pet, so SetData accepts
 * null and then hides the panel.
 */
#include "Game/Pets/Evolution/EvolutionPanelView.h"

#include "Core/Pets/Model/Pet.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Label.h"
#include "Game/Pets/Evolution/AbstractEvolutionProgressBar.h"

namespace Fernhollow {

namespace {

/// Those after the one in the picture. The end of the level counts as one when no gift falls on it.
int GiftsToCome(const PetEvolutionLevel& level) {
    if (level.Rewards().empty()) return 0;
    // Relies on the last reward having the highest points. With 3 rewards, index 0 and a level
    // that ends at 30, a last reward at 30 gives 3 - 0 - 1 = 2. If the last reward is at 25, the
    // level's end counts too and the result is 3.
    const bool endsWithGift = level.Rewards().back().RequiredPoints >= level.MaxRange();
    return CountOf(level.Rewards()) - level.CurrentRewardIdx() - (endsWithGift ? 1 : 0);
}

}  // namespace

void EvolutionPanelView::SetData(Pet* pet, int totalInteractionCount) {
    _pet = pet;
    _totalInteractionCount = totalInteractionCount;
    UpdateVisibility();
    UpdateProgress(false, true);
    UpdateAvatar();
    UpdateGift();
}

void EvolutionPanelView::SetTotalInteractionCount(int count) {
    _totalInteractionCount = count;
    UpdateProgress(false);
}

int EvolutionPanelView::GetInteractionCount() const {
    // The total is reduced by the level's base, so the result counts from there. Without a pet the
    // full total is returned.
    return _totalInteractionCount - (_pet ? GiftProgress::Base(_pet->Evolution()) : 0);
}

void EvolutionPanelView::UpdateData() {
    UpdateProgress(true);
    UpdateAvatar();
    UpdateGift();
}

void EvolutionPanelView::UpdateProgress(bool smooth, bool forceInit) {
    if (!_pet) return;
    const PetEvolutionLevel& level = _pet->Evolution();
    if (_progress.Show(*_evolutionProgressBar, level, smooth, forceInit) && !level.NextReward()) {
        Console::Error(fmt::format("_currentEvolution.MaxRange: {0}", level.MaxRange()));
    }
}

void EvolutionPanelView::UpdateAvatar() {
    if (_pet) _avatar->SetSprite(_pet->Evolution().MoodAvatar(_pet->MoodIdx()));
}

void EvolutionPanelView::UpdateGift() {
    if (!_pet) return;
    Sprite* icon = _pet->Evolution().RewardIcon();
    // A reward without an icon of its own gets the default picture.
    _gift->SetSprite(icon ? icon : _defaultGiftSprite.Get());
    const int count = GiftsToCome(_pet->Evolution());
    _giftCount->SetText(count > 0 ? std::to_string(count) : "");
}

void EvolutionPanelView::UpdateVisibility() {
    // The null test comes first because the level can only be read from a pet. A pet at maximum
    // progress has the panel hidden as well.
    SetShown(_pet && !_pet->Evolution().IsMaxProgressReached());
}

void EvolutionPanelView::UpdateMoodColor(const Color& color) {
    _moodBack->SetColor(color);
}

DESCRIBE(EvolutionPanelView) {
    type.Field("_defaultGiftSprite", &EvolutionPanelView::_defaultGiftSprite)
        .Field("_avatar", &EvolutionPanelView::_avatar)
        .Field("_moodBack", &EvolutionPanelView::_moodBack)
        .Field("_evolutionProgressBar", &EvolutionPanelView::_evolutionProgressBar)
        .Field("_gift", &EvolutionPanelView::_gift)
        .Field("_giftCount", &EvolutionPanelView::_giftCount);
}

}  // namespace Fernhollow
