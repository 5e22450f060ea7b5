/*
 * Shows the icon and amount of the resource that a collectable gives, above the work the base
 * class does for its chain.
 */
#include "Game/ChainInfo/Sections/MergeResourceChainController.h"

#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/IGameResourceIconHolder.h"
#include "Subsystem/Localize/LocalizationExtensions.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void MergeResourceChainController::SetupData() {
    const auto* collectable = _mergeItemModel->GetSettings<MergeItemCollectableSettings>();
    // Hiding works here because SetData has already switched the content on and does not do so
    // again. It still goes on to build the chain list.
    if (!collectable) return _content->SetActive(false);
    _icon->SetSprite(_iconHolder->GetIconByResourceType(collectable->type));
    // An amount of 5 reads "Collect for +5".
    _description->SetText(fmt::format("Collect for +{0}", collectable->amount));
}

DESCRIBE(MergeResourceChainController) {
    using Self = MergeResourceChainController;
    type.Inject(&Self::_iconHolder);
    type.Field("_description", &Self::_description).Field("_icon", &Self::_icon);
}

}  // namespace Fernhollow
