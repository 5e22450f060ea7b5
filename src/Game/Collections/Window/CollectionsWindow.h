/*
 * Declares the album window and its window type. The window holds its tabs, section controller and
 * managers weakly, so it keeps none of them alive: the widgets are set through reflection, the
 * managers and the cell pool by Construct, which has to run before Show. Cells report claims back
 * to the window, which passes the news on to tabs and list.
 */
#pragma once

#include "Game/Collections/Window/CollectionView.h"
#include "Subsystem/UI/UIWindow.h"
#include "Subsystem/UI/UIWindowType.h"

namespace Fernhollow {

class CollectionSectionController;
class CollectionTab;
class FXCollectBonusManager;
class HUDManager;
class ICollectionSettings;
class IQuestIconHolder;

struct CollectionsWindowType : UIWindowType {
    static inline const MultiEnum CollectionsWindow{ENUM_NAME, "CollectionsWindow"};
};

/// The album. It opens on the first tab that has something to claim.
class CollectionsWindow final : public UIWindow {
public:
    void Construct(CollectionsManager& collectionsManager, IQuestIconHolder& questIconHolder,
                   CollectionCellView::Pool& cellViewPool, FXCollectBonusManager& collectBonusManager,
                   HUDManager& hudManager);

    void Show() override;
    void InvokeHide() override;
    /// Gives every row and cell back to its pool.
    void Cleanup();

private:
    friend Description<CollectionsWindow>;

    void WhenStarted() override;
    void SelectTab(const std::string& id, int snapDelay);
    void HandleTabSelected(const std::string& id);
    CollectionData RowOf(const ICollectionSettings& collection);
    // Returns the item's status after the attempt, which the cell stores and draws.
    CollectionsManager::ItemStatus HandleItemRewardClimed(const std::string& id, SceneObject& cell);

    Weak<Label> _header;
    Weak<CollectionSectionController> _sectionController;
    // The order matters: Show takes the first tab with a claim, or else the first of all.
    std::vector<Weak<CollectionTab>> _tabs;

    Weak<CollectionsManager> _collectionsManager;
    Weak<IQuestIconHolder> _questIconHolder;
    Weak<CollectionCellView::Pool> _cellViewPool;
    Weak<FXCollectBonusManager> _collectBonusManager;
    Weak<HUDManager> _hudManager;
};

}  // namespace Fernhollow
