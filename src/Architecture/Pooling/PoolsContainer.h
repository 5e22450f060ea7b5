#pragma once

#include <string>
#include <vector>

#include "Architecture/Pooling/IPoolableBehaviour.h"
#include "Architecture/Pooling/ObjectsPool.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

/// One pool for each template. Free and new instances lie under an inactive root that survives scene loads, so
/// whoever takes one moves it to where it is shown.
class PoolsContainer final : public IDisposable {
public:
    template <class T>
    using CreationHandler = std::type_identity_t<std::function<void(T&)>>;

    explicit PoolsContainer(const std::string& name);

    /// Null without a template. A pool keeps the handler of the call that made it.
    template <class T>
    IObjectsPool<T>* GetOrCreatePool(T* original, CreationHandler<T> onCreated) {
        if (!original) return nullptr;
        Ref<IObjectsPool<>>& pool = _poolsByTemplate[original->sceneObject()];
        if (!pool) pool = CreatePool(*original, AddPoolRoot(original->sceneObject().Name), std::move(onCreated));
        return &dynamic_cast<IObjectsPool<T>&>(*pool);
    }

    template <class T>
    static Ref<ObjectsPool<T>> CreatePool(T& original, SceneObject& parent, CreationHandler<T> onCreated) {
        const Weak<SceneObject> root = parent;
        const auto create = [original = Ref<T>(original), root, onCreated]() -> Ref<T> {
            T& instance = dynamic_cast<T&>(original->Instantiate(root));
            instance.sceneObject().Name = original->sceneObject().Name;
            if (onCreated) onCreated(instance);
            return instance;
        };
        return New<ObjectsPool<T>>(create, &T::OnLock, [root](T& instance) { Park(instance, root); });
    }

    /// Destroys the free instances. Those on loan live on, until they are given back.
    void Dispose() override;

private:
    static void Park(IPoolableBehaviour<>& instance, SceneObject* root);
    SceneObject& AddPoolRoot(const std::string& templateName);

    Weak<SceneObject> _root;
    std::vector<Weak<SceneObject>> _poolRoots;
    OrderedMap<Ref<SceneObject>, Ref<IObjectsPool<>>> _poolsByTemplate;
};

}  // namespace Fernhollow
