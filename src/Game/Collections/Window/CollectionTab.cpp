/*
 * Shows one section's tab and keeps the set of its item IDs whose rewards are unclaimed. The set
 * is filled when the tab is enabled, shrinks as rewards are claimed and is emptied on disabling;
 * the badge follows it. Construct has to come before waking, because the icon is read from the
 * settings it finds.
 */
#include "Game/Collections/Window/CollectionTab.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Collections/CollectionsManager.h"
#include "Game/Collections/CollectionsSettings.h"
#include "Subsystem/NotificationBadge/SimpleBadge.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/ShowHideHelper.h"

namespace Fernhollow {

void CollectionTab::Construct(CollectionsManager& collectionsManager) {
    _collectionsManager = collectionsManager;
    _settings = collectionsManager.GetSettings(CollectionSectionID.ID);
}

void CollectionTab::SetSelected(const std::string& id) {
    const bool selected = id == CollectionSectionID.ID;
    selected ? _showHideHelper->Show() : _showHideHelper->Hide();
    _back->SetSprite(selected ? _selected : _notSelected);
    // The tab already showing cannot be clicked again, so a repeated click does not rebuild its
    // rows.
    _btn->SetInteractable(!selected);
}

void CollectionTab::SetRewarded(const std::string& id) {
    // The window tells all its tabs of a claim; those that do not hold the ID leave their badge
    // alone.
    if (_notRewardedIDs.Remove(id)) UpdateBadge();
}

void CollectionTab::WhenWoken() {
    _showHideHelper = New<ShowHideHelper>(GetObject(), _selectTween, _unselectTween, false, false);
    _btn->OnClick.Add(this, &CollectionTab::HandleClick);
    _icon->SetSprite(_settings->Icon);
}

void CollectionTab::WhenEnabled() {
    for (const std::string& id : _settings->ItemIDs()) {
        if (_collectionsManager->GetItemStatus(id) == CollectionsManager::ItemStatus::Discovered)
            _notRewardedIDs.Add(id);
    }
    UpdateBadge();
}

void CollectionTab::UpdateBadge() const {
    HasNotRewarded() ? _notify->Show() : _notify->Hide();
}

DESCRIBE(CollectionTab) {
    type.Field("_selected", &CollectionTab::_selected)
        .Field("_notSelected", &CollectionTab::_notSelected)
        .Field("_back", &CollectionTab::_back)
        .Field("_icon", &CollectionTab::_icon)
        .Field("_btn", &CollectionTab::_btn)
        .Field("_notify", &CollectionTab::_notify)
        .Field("_selectTween", &CollectionTab::_selectTween)
        .Field("_unselectTween", &CollectionTab::_unselectTween)
        .Field("CollectionSectionID", &CollectionTab::CollectionSectionID);
}

}  // namespace Fernhollow
