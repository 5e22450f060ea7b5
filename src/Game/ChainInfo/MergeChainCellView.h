#pragma once

#include <functional>

#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Engine/Scene/ComponentPool.h"
#include "Engine/System/Maths/Color.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
class RowLayout;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class EntityModel;
class PriceButton;

/// One item in a list of the chain window.
class MergeChainCellView final : public Component {
public:
    struct MergeChainCellViewData {
        Ref<EntityModel> Entity{};
        /// Towards the next cell.
        bool NeedArrow = false;
        /// For the item that the window is about, which is shown even when it is not discovered.
        bool NeedBorder = false;
        bool NeedBg = false;
        MergeDiscoveryManager::ItemStatus Discovered = MergeDiscoveryManager::ItemStatus::NotDiscovered;
        std::function<void(EntityModel&)> OnInfoClick{};
        Ref<QuestElement> Price{};
        std::function<void(EntityModel&)> OnBuyClick{};
        std::string Text{};
        int TotalItems = 0;
    };

    struct Pool final : ComponentPool<MergeChainCellView, SceneObject&, const MergeChainCellViewData&> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, const MergeChainCellViewData& data, MergeChainCellView& cell) override;
    };

    void Reinitialize(const MergeChainCellViewData& data);
    const MergeChainCellViewData& Data() const { return _data; }

private:
    friend Description<MergeChainCellView>;

    void WhenWoken() override;
    void ShowIcon();
    /// It takes a copy, because the callback may have this cell filled anew.
    void Raise(std::function<void(EntityModel&)> callback) const;

    Weak<SceneObject> _bg;
    Weak<SceneObject> _arrow;
    Weak<SceneObject> _selection;
    Weak<SceneObject> _notDiscoverd;
    std::vector<Weak<Button>> _infoBtns;
    Weak<PriceButton> _priceBtn;
    Weak<Label> _label;
    Weak<Image> _icon;
    /// For an item that is only known from an order.
    Color _fadeColor{1, 1, 1, 0.5f};
    Weak<RowLayout> _layout;

    MergeChainCellViewData _data;
};

}  // namespace Fernhollow
