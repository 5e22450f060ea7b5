/*
 * Defines the gameplay screens as named constants in structs instead of a plain enum, so that a
 * derived struct can add more.
 */
#pragma once

#include "Architecture/Patterns/MultiEnum.h"

namespace Fernhollow {

/// The full-screen views that the game switches between.
struct GameplayType : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "GameplayType";
    static inline const MultiEnum MERGE{ENUM_NAME, "Merge"};
    static inline const MultiEnum EXPEDITION{ENUM_NAME, "Expedition"};
};

// Uses the inherited ENUM_NAME, so MAP is made from "GameplayType" and "Map" and belongs to the
// same set as MERGE.
struct GameplayTypeExtended : GameplayType {
    static inline const MultiEnum CUSTOMIZATIONS{ENUM_NAME, "Customizations"};
    static inline const MultiEnum SHOP{ENUM_NAME, "Shop"};
    static inline const MultiEnum SOCIAL{ENUM_NAME, "Social"};
    static inline const MultiEnum MAP{ENUM_NAME, "Map"};
};

}  // namespace Fernhollow
