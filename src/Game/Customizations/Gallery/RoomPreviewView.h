/*
 * Pairs a page model that can be clicked with the pooled cell that draws it through an inner page
 * view.
 */
#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Game/Customizations/IPoolableView.h"
#include "Game/Customizations/Page/CustomizationContainerModel.h"
#include "Game/Customizations/Page/CustomizationContainerView.h"

namespace Fernhollow {

// One object serves both as the page's model and as what a pooled cell is filled from.
struct RoomPreviewModel final : CustomizationContainerModel, IPoolableModel {
    using CustomizationContainerModel::CustomizationContainerModel;

    Event<> Clicked;
};

/// A room in the gallery: its page, drawn small.
class RoomPreviewView final : public IPoolableView {
public:
    void Init(IPoolableModel& model) override;
    // Only the page is cleared; `_model` stays until the next `Init` replaces it.
    void OnFree() override { _page->Reset(); }

private:
    friend Description<RoomPreviewView>;

    void WhenWoken() override;

    Weak<CustomizationContainerView> _page;
    Weak<Button> _button;
    Ref<RoomPreviewModel> _model;
};

}  // namespace Fernhollow
