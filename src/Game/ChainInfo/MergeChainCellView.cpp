/*
 * Fills one cell from a data record and keeps a copy, so that a later click can pass the cell's
 * entity to the callbacks in that record. The buttons are connected once, when the cell wakes, and
 * look the callbacks up at the time of the click, so a pooled cell can be filled many times
 * without connecting anything twice. ShowIcon reads the stored copy, which therefore has to be
 * made first.
 */
#include "Game/ChainInfo/MergeChainCellView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Layout/LineLayout.h"
#include "General/Entities/EntityModel.h"
#include "General/ResourcesUI/Prices/PriceButton.h"

namespace Fernhollow {

using ItemStatus = MergeDiscoveryManager::ItemStatus;

void MergeChainCellView::Pool::Reinitialize(SceneObject& parent, const MergeChainCellViewData& data,
                                            MergeChainCellView& cell) {
    cell.GetObject().SetParent(&parent, false);
    cell.Reinitialize(data);
}

void MergeChainCellView::WhenWoken() {
    for (const auto& button : _infoBtns) button->OnClick.Add(this, [this] { Raise(_data.OnInfoClick); });
    _priceBtn->Button().OnClick.Add(this, [this] { Raise(_data.OnBuyClick); });
}

void MergeChainCellView::Raise(std::function<void(EntityModel&)> callback) const {
    if (callback) callback(*_data.Entity);
}

void MergeChainCellView::Reinitialize(const MergeChainCellViewData& data) {
    _data = data;
    _bg->SetActive(data.NeedBg);
    _selection->SetActive(data.NeedBorder);
    _arrow->SetActive(data.NeedArrow);
    // An info button needs both a callback and a discovered item, so an item known only from an
    // order offers none, even with the border.
    for (const auto& button : _infoBtns)
        button->GetObject().SetActive(data.OnInfoClick && data.Discovered == ItemStatus::Discovered);

    _label->GetObject().SetActive(!data.Text.empty());
    _label->SetText(data.Text);
    ShowIcon();
    // A count left at 0 is centred like a lone cell; from 2 on the content starts at the left.
    _layout->SetChildAlignment(data.TotalItems < 2 ? LayoutAlignment::MiddleCenter : LayoutAlignment::MiddleLeft);

    _priceBtn->GetObject().SetActive(data.Price != nullptr);
    if (data.Price) _priceBtn->Set(*data.Price);
}

void MergeChainCellView::ShowIcon() {
    // The border outranks discovery: a bordered item shows its icon in full colour whatever its
    // status. Without a border, an item needed by a quest is faded, and one not discovered gives
    // way to the placeholder.
    const bool isKnown = _data.NeedBorder || _data.Discovered != ItemStatus::NotDiscovered;
    const bool isFaded = !_data.NeedBorder && _data.Discovered == ItemStatus::NeedByQuest;
    _notDiscoverd->SetActive(!isKnown);
    _icon->GetObject().SetActive(isKnown);
    _icon->SetSprite(_data.Entity->icon);
    // The full colour is set explicitly, because a reused cell may still be faded from its former
    // item.
    _icon->SetColor(isFaded ? _fadeColor : Color{1, 1, 1, 1});
}

DESCRIBE(MergeChainCellView) {
    using Self = MergeChainCellView;
    type.Field("_bg", &Self::_bg)
        .Field("_arrow", &Self::_arrow)
        .Field("_selection", &Self::_selection)
        .Field("_notDiscoverd", &Self::_notDiscoverd)
        .Field("_infoBtns", &Self::_infoBtns)
        .Field("_priceBtn", &Self::_priceBtn)
        .Field("_label", &Self::_label)
        .Field("_icon", &Self::_icon)
        .Field("_fadeColor", &Self::_fadeColor)
        .Field("_layout", &Self::_layout);
}

DESCRIBE(MergeChainCellView::Pool) {}

}  // namespace Fernhollow
