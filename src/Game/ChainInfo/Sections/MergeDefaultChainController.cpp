/*
 * Describes the plain chain section for reflection, with no fields of its own.
 */
#include "Game/ChainInfo/Sections/MergeDefaultChainController.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

DESCRIBE(MergeDefaultChainController) {}

}  // namespace Fernhollow
