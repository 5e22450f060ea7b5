/*
 * Fills an entry's widgets from its chain; Avatar, Name and Badge must be assigned in the
 * template, as Init uses them unchecked.
 */
#include "Core/Dialogs/ChainList/StandartChainView.h"

#include "Core/Dialogs/DialogChainData.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void StandartChainView::Init(DialogChainData& chain) {
    // Stores the chain that the inherited HandleClick needs.
    BaseChainView::Init(chain);
    Name->SetText(chain.Name());
    Avatar->SetSprite(chain.Avatar());
    Badge->SetData(chain);
}

DESCRIBE(StandartChainView) {
    type.Field("Avatar", &StandartChainView::Avatar)
        .Field("Name", &StandartChainView::Name)
        .Field("Text", &StandartChainView::Text)
        .Field("Badge", &StandartChainView::Badge);
}

}  // namespace Fernhollow
