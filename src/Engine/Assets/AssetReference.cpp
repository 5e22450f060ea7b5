/*
 * Checks a key while it is being read, so that a wrong one fails there and not at first use.
 */
#include "Engine/Assets/AssetReference.h"

#include <stdexcept>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {
namespace {

void SetCheckedKey(AssetReference& reference, const std::string& key) {
    const Type* type = reference.ExpectedType();
    // An empty key stands for an unset reference, so it passes without a lookup.
    if (!key.empty() && AssetLibrary::Current().Locate(key, type).empty()) {
        throw std::invalid_argument("there is no " + (type ? type->Name() : "asset") + " '" + key + "'");
    }
    reference.Key = key;
}

}  // namespace

DESCRIBE(AssetReference) {
    type.TextInPlace(&AssetReference::Key, &SetCheckedKey).StoredAsText();
}

}  // namespace Fernhollow::Engine
