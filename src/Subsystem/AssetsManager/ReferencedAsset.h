#pragma once

#include <string>
#include <string_view>

#include "Engine/Assets/AssetReference.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

/// A typed reference to an asset, whatever the type.
class IReferencedAsset : public AssetReference {
public:
    const AssetReference& Reference() const { return *this; }
    const std::string& RuntimeKey() const { return Key; }
    virtual const Type& ObjectType() const = 0;

    const Type* ExpectedType() const final { return &ObjectType(); }
};

/// Points at an asset without loading it; content gives the key. T may also be `SceneObject` or a component, which
/// stand for a template.
template <class T>
class ReferencedAsset : public IReferencedAsset {
public:
    ReferencedAsset() = default;
    explicit ReferencedAsset(std::string key) { Key = std::move(key); }

    const Type& ObjectType() const override { return TypeOf<T>(); }

    /// Whether this could refer to the object: it is a T, or a template's root that carries one.
    bool ValidateAsset(const Object& asset) const {
        const auto* root = asset.As<SceneObject>();
        return asset.Is<T>() || (root && root->GetComponent<T>());
    }
};

}  // namespace Fernhollow
