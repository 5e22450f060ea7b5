/*
 * Lists a gift's elements as pooled entries and shows them in a bubble that closes by itself.
 * Construct supplies the pool and the show/hide helper, so it must run before Init, Show or Hide.
 * Init swaps the entries; a tap on the button then shows them, the end of the show animation
 * starts a wait, and the end of the wait hides them.
 */
#include "Game/Pets/Evolution/PetGiftContentView.h"

#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Pets/Settings/PetSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Quests/IQuestIconHolder.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/ShowHideHelper.h"

namespace Fernhollow {

void PetGiftContentView::Construct(PoolsManager& poolsManager, IQuestIconHolder& questIconHolder) {
    _questIconHolder = questIconHolder;
    _helper = New<ShowHideHelper>(*_rootObject, showTweenAnimator, hideTweenAnimator, false, true);
    _giftItemsPool = poolsManager.GetOrCreatePool(_giftContentItemViewTemplate);
}

void PetGiftContentView::WhenWoken() {
    showTweenAnimator->OnComplete.Add(this, &PetGiftContentView::HandleWidgetShowed);
    _showButton->OnClick.Add(this, &PetGiftContentView::Show);
}

// Nothing of the reward itself is kept after the call, so the caller may pass a temporary.
void PetGiftContentView::Init(const EvolutionRewardSettings& giftContentReward) {
    // The old entries go back before new ones are locked, so that the pool can hand them out
    // again.
    for (PetGiftContentItemView* item : std::exchange(_giftItems, {})) _giftItemsPool->Free(*item);
    const QuestElements& elements = giftContentReward.ExchangeElements;
    for (size_t index = 0; index < elements.size(); ++index) {
        Sprite* icon = nullptr;
        // An element without an icon gets no entry, so a gift can end up empty here though it
        // lists elements.
        if (!_questIconHolder->TryGetIconByQuestElement(elements[index], icon)) continue;
        PetGiftContentItemView* item = _giftItemsPool->Lock();
        item->GetObject().SetParent(_itemsRoot, false);
        item->Init({icon, elements[index]->amount});
        // The place in the gift's own list, so that an element without an icon leaves its gap.
        item->GetObject().SetSiblingIndex(static_cast<int>(index));
        _giftItems.emplace_back(item);
    }
    _itemsPanel->SetActive(!_giftItems.empty());
}

void PetGiftContentView::Show() {
    if (!_giftItems.empty()) _helper->Show();
}

void PetGiftContentView::HandleWidgetShowed() {
    // Only one wait may run, or an older one would hide the bubble too early.
    _showSequence.Kill();
    _showSequence = Sequence::Create().AppendInterval(_showTime);
    _showSequence.OnComplete(this, &PetGiftContentView::Hide);
}

void PetGiftContentView::Hide() {
    // Hiding finishes a showing that is under way, which starts the wait once more.
    _helper->Hide();
    // Coming last, this also removes a wait that was just started; killed earlier, that one would
    // live on and call Hide again.
    _showSequence.Kill();
}

DESCRIBE(PetGiftContentView) {
    using View = PetGiftContentView;
    type.Field("_rootObject", &View::_rootObject)
        .Field("showTweenAnimator", &View::showTweenAnimator)
        .Field("hideTweenAnimator", &View::hideTweenAnimator)
        .Field("_showButton", &View::_showButton)
        .Field("_giftContentItemViewTemplate", &View::_giftContentItemViewTemplate)
        .Field("_itemsRoot", &View::_itemsRoot)
        .Field("_itemsPanel", &View::_itemsPanel)
        .Field("_showTime", &View::_showTime);
}

}  // namespace Fernhollow
