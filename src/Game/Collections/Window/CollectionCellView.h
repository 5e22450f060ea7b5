#pragma once

#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/ComponentPool.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Collections/CollectionsManager.h"

namespace Fernhollow {

/// What one cell of the album shows.
struct CollectionItemData final : virtual Object {
    std::string ID;
    Ref<Sprite> Icon;
    bool NeedArrow = true;
    CollectionsManager::ItemStatus Status = CollectionsManager::ItemStatus::NotDiscovered;
    Ref<Sprite> RewardIcon;
    /// Claims the reward, which flies from the cell, and tells the item's status afterwards.
    std::function<CollectionsManager::ItemStatus(const std::string& id, SceneObject& cell)> OnClimeRewardClick;
};

/// An item of the album: a question mark, a pale picture, a reward to claim, or the item itself.
class CollectionCellView final : public Component {
public:
    struct Pool final : ComponentPool<CollectionCellView, SceneObject&, CollectionItemData&> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, CollectionItemData& data, CollectionCellView& cell) override;
    };

    void Reinitialize(CollectionItemData& data);

private:
    friend Description<CollectionCellView>;

    void WhenStarted() override { _notRewarded->OnClick.Add(this, &CollectionCellView::HandleRewardClick); }
    void HandleRewardClick();

    Weak<SceneObject> _arrow;
    Weak<SceneObject> _notDiscoverd;
    Weak<Button> _notRewarded;
    Weak<Image> _icon;
    Color _fadeColor = Color::White().WithAlpha(0.5f);
    Ref<CollectionItemData> _data;
};

}  // namespace Fernhollow
