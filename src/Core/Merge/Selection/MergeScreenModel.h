#pragma once

#include <string>
#include <vector>

#include "Architecture/Patterns/BaseModel.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

class AssetsManager;
class EntityInstance;
class EntityModel;
class MergeCoverBubbleBehaviour;
class MergeItemDropperCooldownBehaviour;
class MergeItemSpawnerBlockerBehaviour;
class Quest;
class QuestElement;

/// What the merge screen shows around the board, and the commands of its buttons, which it passes on as events to the
/// services that carry them out.
class MergeScreenModel final : public BaseModel {
public:
    explicit MergeScreenModel(AssetsManager& assetsManager);

    bool HasItemInfo() const { return selectedItem || itemSelled; }
    /// A term: the bubble's when the item's top cover is one, otherwise the item's own.
    std::string ItemDescription() const;

    /// Any selection, of nothing too, makes a waiting sale final.
    void SetSelectedItem(EntityInstance* item);
    void SetItemSelled();
    void ClearItemSelled();

    void InvokeItemInfo() { OnClickInfo(); }
    void InvokeGetReward() { OnClickReward(); }
    void InvokeItemSell() { OnClickSell(selectedItem); }
    void InvokeItemSellUndo() { OnClickUndoSell(); }
    void InvokeSpawnerSkip() { OnClickSkipSpawner(); }
    void InvokePopBubble(MergeCoverBubbleBehaviour& bubble) { OnClickPopBubble(bubble); }
    void InvokeBlockerSkip(MergeItemSpawnerBlockerBehaviour& blocker) { OnClickSkipBlocker(blocker); }
    void InvokeBlockerOpen(MergeItemSpawnerBlockerBehaviour& blocker) { OnClickOpenBlocker(blocker); }
    void InvokeDropperSkip(MergeItemDropperCooldownBehaviour& dropper) { OnClickSkipDropper(dropper); }

    Ref<EntityInstance> selectedItem;
    /// The head of the inbox.
    Ref<EntityModel> nextReward;
    /// A sale can still be undone.
    bool itemSelled = false;
    Ref<QuestElement> defaultSellPrice;
    /// For bound views to keep their choice in; no service writes it.
    Ref<Quest> currentQuest;

    Event<EntityInstance*> OnCellSelected;
    Event<> OnClickInfo;
    Event<> OnClickReward;
    Event<EntityInstance*> OnClickSell;
    Event<> OnClickUndoSell;
    Event<> OnClickSkipSpawner;
    Event<MergeCoverBubbleBehaviour&> OnClickPopBubble;
    Event<MergeItemSpawnerBlockerBehaviour&> OnClickSkipBlocker;
    Event<MergeItemSpawnerBlockerBehaviour&> OnClickOpenBlocker;
    Event<MergeItemDropperCooldownBehaviour&> OnClickSkipDropper;

private:
    friend Description<MergeScreenModel>;

    int _selectedQuest = 0;
    std::vector<Ref<Quest>> _activeQuests;
};

}  // namespace Fernhollow
