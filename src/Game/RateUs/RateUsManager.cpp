/*
 * Opens the rating window when a merge creates a listed item that has not led to it before. The
 * constructor collects the item IDs, `Load` fetches the save and starts listening, and `Rate` or
 * `DontShowAgain` sets the saved flag that ends the asking. `Load` must come before the methods
 * that use the save, as it fills `_rateUsSave`.
 */
#include "Game/RateUs/RateUsManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Services/IReview.h"
#include "Engine/Services/Services.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

RateUsManager::RateUsManager(SaveManager& saveManager, UIManager& uiManager, ItemsManager& itemsManager,
                             AssetsManager& assetsManager)
    : _saveManager(saveManager), _uiManager(uiManager), _itemsManager(itemsManager) {
    for (const IDBinding& item : assetsManager.RequireModuleSettings<RateUsSettings>().TriggerMergeItem) {
        _triggers.push_back(item.ID);
    }
}

void RateUsManager::Rate(int star) {
    // 4 stars start a review and 3 do not. The task is not awaited, so the flag is set however the
    // review turns out.
    if (star > 3) Review();
    DontShowAgain();
}

void RateUsManager::DontShowAgain() {
    _rateUsSave->DontShow = true;
    SetDirty(true);
}

void RateUsManager::Load() {
    _rateUsSave = _saveManager.Get<RateUsSave>();
    // With the flag already in the save, there is no need to listen at all.
    if (!_rateUsSave->DontShow) _itemsManager.OnItemCreatedSource.Add(this, &RateUsManager::HandleItemMerged);
}

void RateUsManager::Save() {
    _saveManager.Set(*_rateUsSave);
}

void RateUsManager::Dispose() {
    _itemsManager.OnItemCreatedSource.RemoveAll(this);
}

void RateUsManager::HandleItemMerged(EntityInstance& item, const std::string& source) {
    const std::string& id = item.model->ID;
    // The flag is checked here too, because it can be set after `Load`, while the listener stays
    // until `Dispose`.
    if (_rateUsSave->DontShow || source != "Merge") return;
    if (!Contains(_triggers, id) || Contains(_rateUsSave->ShowingTriggers, id)) return;

    // The ID is noted before the window opens, so the item counts as asked even if the player
    // gives no answer.
    _rateUsSave->ShowingTriggers.push_back(id);
    SetDirty(true);
    _uiManager.Show(RateUsWindowType::RateUsWindow);
}

Task<> RateUsManager::Review() {
    // The caller does not await this task, so a failure has to be caught here, where it ends as a
    // log entry.
    try {
        const ReviewInfo info = co_await Services::Get<IReview>().RequestReviewFlow();
        ReviewError error = info.error;
        if (error == ReviewError::NoError) error = co_await Services::Get<IReview>().LaunchReviewFlow(info);
        if (error != ReviewError::NoError) Log::Info(NameOf(error));
    } catch (const std::exception& error) {
        Log::Info(error.what());
    }
}

DESCRIBE(RateUsSettings, "Fernhollow.Game.RateUs.RateUsSettings") {
    type.Field("TriggerMergeItem", &RateUsSettings::TriggerMergeItem);
}

DESCRIBE(RateUsSave, "Fernhollow.Bramblepaw.RateUsSave") {
    type.Field("DontShow", &RateUsSave::DontShow).Field("ShowingTriggers", &RateUsSave::ShowingTriggers);
}

DESCRIBE(RateUsManager) {}

}  // namespace Fernhollow
