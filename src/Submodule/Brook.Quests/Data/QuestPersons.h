/*
 * Defines the givers as shared MultiEnum constants under one enum name, each with its own text.
 */
#pragma once

#include "Architecture/Patterns/MultiEnum.h"

namespace Fernhollow {

/// The villagers who place orders.
struct QuestPersons : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "Brook/QuestPerson";

    static inline const MultiEnum Wenna{ENUM_NAME, "Wenna"};
    static inline const MultiEnum Tobrun{ENUM_NAME, "Tobrun"};
    // The text differs from the constant's name here: Torvin carries "Mr.Pudloe".
    static inline const MultiEnum Torvin{ENUM_NAME, "Mr.Pudloe"};
    static inline const MultiEnum Gristow{ENUM_NAME, "Mr.Gristow"};
    static inline const MultiEnum Nivette{ENUM_NAME, "Nivette"};
    static inline const MultiEnum Bastel{ENUM_NAME, "Bastel"};
};

}  // namespace Fernhollow
