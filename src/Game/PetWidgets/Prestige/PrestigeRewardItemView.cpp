/*
 * Shows one pooled reward with its picture and, if there is one, its drop chance. The pool parents
 * the view and sets its model on spawning. The view keeps that model for the chain window and for
 * whoever starts a flight from its image.
 */
#include "Game/PetWidgets/Prestige/PrestigeRewardItemView.h"

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Entities/EntityModel.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void PrestigeRewardItemView::Pool::Reinitialize(SceneObject& container, EntityModel* model, float chance,
                                                PrestigeRewardItemView& view) {
    view.GetObject().SetParent(&container, false);
    view.SetModel(model, chance);
}

void PrestigeRewardItemView::Pool::DespawnAll(std::vector<Weak<PrestigeRewardItemView>>& views) {
    // The list is emptied before the views go back, and views that are already destroyed are
    // skipped.
    for (const auto& view : std::exchange(views, {})) {
        if (view) Despawn(*view);
    }
}

void PrestigeRewardItemView::Construct(UIManager& uiManager) {
    _uiManager = uiManager;
}

void PrestigeRewardItemView::WhenWoken() {
    // Added on waking and not in SetModel, so a reused view does not gather handlers.
    for (const auto& button : _showChainInfoButtons) button->OnClick.Add(this, &PrestigeRewardItemView::ShowChainInfo);
}

void PrestigeRewardItemView::SetModel(EntityModel* model, float chance) {
    _model = model;
    // A null model is still stored, so users of ItemWithTransform must check for it.
    if (!model) return;
    _image->SetSprite(model->icon);
    _dropChance->GetObject().SetActive(chance > 0);
    // Rounded down: 0.129 reads 12%, and 0.004 reads 0%.
    if (chance > 0) _dropChance->SetText(fmt::format("{0}%", FloorToInt(chance * 100)));
}

void PrestigeRewardItemView::ShowChainInfo() {
    _uiManager->Show(MergeWindowType::MERGE_CHAIN_WINDOW, _model);
}

std::pair<EntityModel*, SceneObject&> PrestigeRewardItemView::ItemWithTransform() const {
    return {_model.Get(), _image->GetObject()};
}

DESCRIBE(PrestigeRewardItemView) {
    type.Field("_image", &PrestigeRewardItemView::_image)
        .Field("_showChainInfoButtons", &PrestigeRewardItemView::_showChainInfoButtons)
        .Field("_dropChance", &PrestigeRewardItemView::_dropChance);
}

}  // namespace Fernhollow
