/*
 * Copies object trees and brings the copies to life. `Clone` builds the whole structure first and
 * fills the component fields after it, `InjectTree` hands services to the components, and
 * `Instantiate` joins the two and then attaches the result, which is the step that can wake it.
 */
#include "Engine/Scene/Instantiate.h"

#include "Engine/Injection/DiContainer.h"
#include "Engine/Object/Asset.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Copier.h"

namespace Fernhollow::Engine {
namespace {

class TreeCopier final : public Copier {
public:
    /// Every object and component is made first, so that fields can refer to any of them.
    Ref<SceneObject> Copy(const SceneObject& original) {
        Ref<SceneObject> copy = CopyStructure(original, nullptr);
        for (const auto& [from, to] : _components) CopyFields(*from, *to);
        return copy;
    }

private:
    // Objects and components count as shared so that the field copy makes no second copy of them;
    // those inside the tree were already made and mapped by `CopyStructure`.
    bool IsShared(const Object& object) const override {
        return object.Is<Asset>() || object.Is<SceneObject>() || object.Is<Component>();
    }

    Ref<SceneObject> CopyStructure(const SceneObject& original, SceneObject* parent) {
        auto copy = New<SceneObject>(original.Name);
        // The top copy skips this, because `SetParent` takes null for the active scene and would
        // put the copy there.
        if (parent) copy->SetParent(parent, false);
        copy->SetActive(original.ActiveSelf());
        copy->CopyPlacement(original);
        Map(original, *copy);
        for (const auto& child : original.Children()) CopyStructure(*child, copy);
        // Twins are added in the original's order, on which the component form of `Instantiate`
        // relies when it finds a copy by its index.
        for (const auto& component : original.Components()) {
            auto& twin = dynamic_cast<Component&>(*component->GetType().Create());
            copy->AddComponent(twin);
            Map(*component, twin);
            _components.emplace_back(component, &twin);
        }
        return copy;
    }

    std::vector<std::pair<const Component*, Component*>> _components;
};

}  // namespace

Ref<SceneObject> Clone(const SceneObject& original) {
    return TreeCopier().Copy(original);
}

void InjectTree(DiContainer& container, SceneObject& root) {
    // Children first, so that a `Construct` may already use the components below it.
    for (const auto& child : Snapshot(root.Children())) InjectTree(container, *child);
    for (const auto& component : Snapshot(root.Components())) container.Inject(*component);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, DiContainer* container) {
    const Ref<SceneObject> copy = Clone(original);
    try {
        if (container) InjectTree(*container, *copy);
        // Until here the copy has no parent and is no scene root, so it is inactive and injection
        // comes before any waking.
        copy->SetParent(parent, false);
    } catch (...) {
        // Dropping the reference would not be enough, since the components refer back to their
        // objects.
        copy->DestroyNow();
        throw;
    }
    return *copy;
}

}  // namespace Fernhollow::Engine
