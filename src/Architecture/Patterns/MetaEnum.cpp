/*
 * Gathers the values of the `MetaEnum` assets into one per-run map by `enumName`, which the two
 * getters rebuild on each call and `Enums` returns as it stands.
 */
#include "Architecture/Patterns/MetaEnum.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {
namespace {

struct Registry {
    OrderedMap<std::string, std::vector<std::string>> enums;
};

}  // namespace

const OrderedMap<std::string, std::vector<std::string>>& MetaEnum::Enums() {
    return PerRun<Registry>().enums;
}

void MetaEnum::Init() {
    auto& enums = PerRun<Registry>().enums;
    // The copy below appends, so without this a second `Init` would list each value twice.
    enums.clear();
    MultitonAssets::Init();
    for (const MetaEnum* asset : Objects())
        std::ranges::copy(asset->values, std::back_inserter(enums[asset->enumName]));
}

std::vector<std::string> MetaEnum::GetEnums() {
    std::vector<std::string> names = GetValues(RootName);
    // The root name goes first: a root asset with the value "Timer" gives "Enum", "Timer".
    names.emplace(names.begin(), RootName);
    return names;
}

std::vector<std::string> MetaEnum::GetValues(const std::string& enumName) {
    Init();
    return Enums().ValueOr(enumName);
}

DESCRIBE(MultiEnumAsset) {
    type.Field("EnumName", &MultiEnumAsset::EnumName).Field("EnumValues", &MultiEnumAsset::EnumValues);
}

DESCRIBE(MetaEnum) {
    type.Field("enumName", &MetaEnum::enumName)
        .Field("values", &MetaEnum::values)
        .Field("EnumName", &MetaEnum::EnumName);
}

}  // namespace Fernhollow
