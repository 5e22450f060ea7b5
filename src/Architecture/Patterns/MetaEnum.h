#pragma once

#include <string>
#include <vector>

#include "Architecture/Patterns/MultitonAssets.h"

namespace Fernhollow {

/// Declares the values of a `MultiEnum` family that no class declares, for tools that offer them to a designer.
class MultiEnumAsset final : public Asset {
public:
    std::string EnumName;
    std::vector<std::string> EnumValues;
};

/// Lists the texts that a designer may choose from for a kind of setting, such as the names of the global timers.
/// Assets with the same `enumName` add up; those that keep the default one list the kinds themselves.
class MetaEnum final : public MultitonAssets<MetaEnum> {
public:
    static constexpr const char* RootName = "Enum";

    /// The values by enum name, as the last `Init` found them.
    static const OrderedMap<std::string, std::vector<std::string>>& Enums();
    static void Init();

    static std::vector<std::string> GetEnums();
    static std::vector<std::string> GetValues(const std::string& enumName);

    std::string enumName = RootName;
    std::vector<std::string> values;
    std::string EnumName;
};

}  // namespace Fernhollow
