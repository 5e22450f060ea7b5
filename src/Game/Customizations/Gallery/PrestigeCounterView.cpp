/*
 * Turns a pet's prestige into a star count and a star picture. The controller asks the manager for
 * the prestige by pet ID and hands it to the view. It does so when it is given an ID, when it is
 * enabled, and on each change reported until it is disabled.
 */
#include "Game/Customizations/Gallery/PrestigeCounterView.h"

#include "Architecture/IOC/Inject.h"
#include "Engine/Reflection/Describe.h"
#include "Prestige/PrestigeManager.h"

namespace Fernhollow {

// With 5 shards to a star, 13 shows the text "2" and the sprite at index 3, while 10 shows "2" and
// index 0.
void PrestigeCounterView::SetPrestige(int prestige) {
    _text->SetText(std::to_string(prestige / _shardsInOneStar));
    // Returning here also keeps a negative remainder away from `at` below.
    if (prestige <= 0) return fullStarImage->SetSprite(emptyStarSprite);
    // `at` throws past the end, so a list that isn't empty needs a sprite for each remainder from
    // 0 to `_shardsInOneStar` - 1.
    if (!fullStarViews.empty()) fullStarImage->SetSprite(fullStarViews.at(prestige % _shardsInOneStar));
}

void PrestigeCounterController::SetPetID(const std::string& petID) {
    _petID = petID;
    Refresh();
}

void PrestigeCounterController::WhenEnabled() {
    _prestigeManager->OnPrestigeChange.Add(this, &PrestigeCounterController::Refresh);
    Refresh();
}

void PrestigeCounterController::WhenDisabled() {
    _prestigeManager->OnPrestigeChange.RemoveAll(this);
}

void PrestigeCounterController::Refresh() {
    _prestigeCounterView->SetPrestige(_prestigeManager->GetPrestigeByPet(_petID));
}

DESCRIBE(PrestigeCounterView) {
    type.Field("fullStarImage", &PrestigeCounterView::fullStarImage)
        .Field("fullStarViews", &PrestigeCounterView::fullStarViews)
        .Field("emptyStarSprite", &PrestigeCounterView::emptyStarSprite)
        .Field("_text", &PrestigeCounterView::_text)
        .Field("_shardsInOneStar", &PrestigeCounterView::_shardsInOneStar);
}

DESCRIBE(PrestigeCounterController) {
    type.Field("_prestigeCounterView", &PrestigeCounterController::_prestigeCounterView)
        .Inject(&PrestigeCounterController::_prestigeManager);
}

}  // namespace Fernhollow
