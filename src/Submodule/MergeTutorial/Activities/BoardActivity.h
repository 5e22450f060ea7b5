#pragma once

#include <vector>

#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/MergeCoreManager.h"
#include "General/Tutorials/Activities/TutorialViewActivity.h"
#include "Submodule/MergeTutorial/ItemSelect.h"

namespace Fernhollow {

class MergeScreenModel;

/// The base of the overlay activities that point at items of the board.
///
/// The loss of an item is noticed between moves, and not in the board's events: those come while a merge is half
/// done, and the next step, or the save at the end of the chain, must find the board whole.
class BoardActivity : public TutorialViewActivity {
public:
    BoardActivity(ITutorialViewController* overlay, BoardsManager& boards, MergeCoreManager& mergeCore)
        : TutorialViewActivity(overlay), _boards(boards), _mergeCore(mergeCore) {}

protected:
    using Item = MergeItemBaseBehaviour;

    void End() override;
    /// Gives back what was taken of the board. It comes at the completion and again at the end.
    virtual void Release();
    void ReleaseAndComplete();

    Item* Find(const ItemSelect& select, const Item* exclude = nullptr) const {
        return select.FindItem(_boards, _mergeCore, exclude);
    }
    static SceneObject& ViewOf(const Item& item);
    /// Destroyed, sold or put in the bag.
    static bool IsLost(const Item& item);

    /// Completes when the item is lost. With `force`, it takes input even while the board does not.
    void Hold(Item& item, bool force = true);
    void CompleteAfterTaps(Item& item, int count);
    /// Any item of the same model will do.
    void CompleteOnSelection(const Item& item, MergeScreenModel& screen);
    /// Called in each frame in which a held item is found lost.
    virtual void HandleItemLost() { ReleaseAndComplete(); }

    BoardsManager& _boards;
    MergeCoreManager& _mergeCore;
    /// The held items that are still on the board.
    std::vector<Ref<Item>> _items;

private:
    Task<> WatchItems();
    void LetGo(Item& item);

    Task<> _watch;
    Weak<MergeScreenModel> _screen;
    int _tapsLeft = 0;
};

}  // namespace Fernhollow
