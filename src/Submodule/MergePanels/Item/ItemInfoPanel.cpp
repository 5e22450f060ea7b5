/*
 * Shows an entity's icon and passes the clicks of its buttons on as events of its own.
 */
#include "Submodule/MergePanels/Item/ItemInfoPanel.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

void ItemInfoPanel::WhenWoken() {
    // The event is raised at click time, so an owner may subscribe after the panel has woken.
    if (infoButton) infoButton->OnClick.Add(this, [this] { OnClickInfo(); });
    if (sellButton) sellButton->OnClick.Add(this, [this] { OnClickSell(); });
}

void ItemInfoPanel::Show(const EntityInstance& entity) {
    // Set before activation, so the panel does not appear with the previous icon.
    icon->SetSprite(entity.model->icon);
    GetObject().SetActive(true);
}

DESCRIBE(ItemInfoPanel) {
    type.Field("icon", &ItemInfoPanel::icon)
        .Field("infoButton", &ItemInfoPanel::infoButton)
        .Field("sellButton", &ItemInfoPanel::sellButton);
}

}  // namespace Fernhollow
