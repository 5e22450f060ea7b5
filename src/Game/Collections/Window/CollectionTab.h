/*
 * Declares a tab that stands for one section, reports clicks on it and knows whether rewards wait
 * there. A click only raises OnSelectTab; the tab's look changes when its owner answers with
 * SetSelected. Claims come back in through SetRewarded.
 */
#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Engine/Object/OrderedSet.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

class CollectionSectionSettings;
class CollectionsManager;
class ShowHideHelper;
class SimpleBadge;
class TweenAnimator;

/// The tab of one section, with a badge while the section has something to claim.
class CollectionTab final : public Component {
public:
    void Construct(CollectionsManager& collectionsManager);

    // Reads the set gathered on enabling, so it is false for a disabled tab, whatever the section
    // holds.
    bool HasNotRewarded() const { return !_notRewardedIDs.empty(); }
    /// Tells the tab which section is showing.
    void SetSelected(const std::string& id);
    void SetRewarded(const std::string& id);

    // Has to be set before Construct, which looks up the settings by it.
    IDBinding CollectionSectionID;
    Event<const std::string&> OnSelectTab;

private:
    friend Description<CollectionTab>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override { _notRewardedIDs.clear(); }
    void HandleClick() const { OnSelectTab(CollectionSectionID.ID); }
    void UpdateBadge() const;

    Ref<Sprite> _selected;
    Ref<Sprite> _notSelected;
    Weak<Image> _back;
    Weak<Image> _icon;
    Weak<Button> _btn;
    Weak<SimpleBadge> _notify;
    Weak<TweenAnimator> _selectTween;
    Weak<TweenAnimator> _unselectTween;

    Weak<CollectionsManager> _collectionsManager;
    Ref<CollectionSectionSettings> _settings;
    Ref<ShowHideHelper> _showHideHelper;
    OrderedSet<std::string> _notRewardedIDs;
};

}  // namespace Fernhollow
