/*
 * Adds further window types to those of UIWindowType, each a constant built from ENUM_NAME and a
 * text that repeats its identifier.
 */
#pragma once

#include "Subsystem/UI/UIWindowType.h"

namespace Fernhollow {

/// The windows of levels, the shop, and the pets' rewards.
struct PetsWindowType : UIWindowType {
    // Being inline, these constants can be defined in a header and still exist once for the whole
    // program.
    static inline const MultiEnum LevelUpWindow{ENUM_NAME, "LevelUpWindow"};
    static inline const MultiEnum ShopWindow{ENUM_NAME, "ShopWindow"};
    static inline const MultiEnum LevelInfoWindow{ENUM_NAME, "LevelInfoWindow"};
    static inline const MultiEnum PrestigeRewardsInfoWindow{ENUM_NAME, "PrestigeRewardsInfoWindow"};
    static inline const MultiEnum ReadyRewardPopup{ENUM_NAME, "ReadyRewardPopup"};
    static inline const MultiEnum BuyPetWindow{ENUM_NAME, "BuyPetWindow"};
    static inline const MultiEnum RewardWindow{ENUM_NAME, "RewardWindow"};
};

}  // namespace Fernhollow
