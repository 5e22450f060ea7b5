/*
 * Names the bank's extensible kinds: shop sections, item badges, windows and a ticket. Each value
 * pairs its enumeration's name with its own, and a derived struct adds values under the ENUM_NAME
 * it inherits, so a set can grow without a change to its base.
 */
#pragma once

#include "General/FreeTickets/FreeTicketType.h"
#include "Subsystem/UI/UIWindowType.h"

namespace Fernhollow {

/// The section of the shop that a group fills.
struct BankGroupType : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "BankGroupType";
    static inline const MultiEnum SoftCurrency{ENUM_NAME, "SoftCurrency"};
    static inline const MultiEnum HardCurrency{ENUM_NAME, "HardCurrency"};
    static inline const MultiEnum Energy{ENUM_NAME, "Energy"};
};

// ENUM_NAME comes from the base, so PrestigeRewards is built as a value of "BankGroupType", just
// as Energy is.
struct BrambleBankGroupType : BankGroupType {
    static inline const MultiEnum PrestigeRewards{ENUM_NAME, "PrestigeRewards"};
    static inline const MultiEnum MainDeals{ENUM_NAME, "MainDeals"};
};

struct BankItemBadgeType : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "BankItemBadgeType";
    static inline const MultiEnum None{ENUM_NAME, "None"};
    static inline const MultiEnum Best{ENUM_NAME, "Best"};
    static inline const MultiEnum Hit{ENUM_NAME, "Hit"};
    static inline const MultiEnum MostPopular{ENUM_NAME, "MostPopular"};
    static inline const MultiEnum BestChoice{ENUM_NAME, "BestChoice"};
};

// These values are likewise built under the inherited name, which puts the bank's windows among
// those the UI manager shows by type.
struct BankWindowType : UIWindowType {
    static inline const MultiEnum BankGroupsList{ENUM_NAME, "BankGroupsList"};
    static inline const MultiEnum BankMergeEnergy{ENUM_NAME, "BankMergeEnergy"};
    static inline const MultiEnum BankLocationEnergy{ENUM_NAME, "BankLocationEnergy"};
    static inline const MultiEnum NoCurrency{ENUM_NAME, "NoCurrency"};
};

struct BrambleFreeTicketType : FreeTicketType {
    /// Pays for one more slot of the bag.
    static inline const MultiEnum StorageSlot{ENUM_NAME, "StorageSlot"};
};

}  // namespace Fernhollow
