/*
 * Registers the kit types for reflection; there is no other logic here.
 */
#include "Core/Bank/Catalogue/BankKitItem.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

DESCRIBE(BankKitBase) {}

DESCRIBE(BankKitPobability) {
    // The one `icon` member is registered twice, as the field `icon` and as the property `Icon`.
    type.Field("probability", &BankKitPobability::probability)
        .Field("icon", &BankKitPobability::icon)
        .Property("Icon", &BankKitPobability::icon);
}

DESCRIBE(BankKitReward) {
    type.Field("reward", &BankKitReward::reward);
}

DESCRIBE(BankKitItem) {
    type.Field("kitItems", &BankKitItem::kitItems);
}

}  // namespace Fernhollow
