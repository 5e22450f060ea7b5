/*
 * Turns a bound value into an item model and opens the chain window for that model on a click.
 * SetModel both remembers the model and decides whether the button is visible.
 */
#include "Submodule/MergePanels/Item/InfoChainButton.h"

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Entities/EntityModel.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void InfoChainButton::Construct(UIManager& uiManager) {
    _uiManager = uiManager;
}

void InfoChainButton::WhenWoken() {
    button->OnClick.Add(this, &InfoChainButton::HandleClick);
}

void InfoChainButton::SetModel(const Value& value) {
    // An element is tried first; one without a model hides the button, as does a value of another
    // kind.
    const auto* element = value.As<MergeItemQuestElement>();
    EntityModel* model = element ? element->entityModel.Get() : value.As<EntityModel>();
    // The former model is kept here, but the hidden button cannot open it.
    if (model) _model = model;
    button->GetObject().SetActive(model != nullptr);
}

void InfoChainButton::HandleClick() {
    _uiManager->Show(MergeWindowType::MERGE_CHAIN_WINDOW, _model.Get());
}

DESCRIBE(InfoChainButton) {
    type.Field("button", &InfoChainButton::button);
}

}  // namespace Fernhollow
