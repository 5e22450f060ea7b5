/*
 * Keeps the scene side of the pools: an inactive root under the survivors, one child root for each
 * pool, and the parking of instances that are given back.
 */
#include "Architecture/Pooling/PoolsContainer.h"

#include "Engine/Scene/Scenes.h"

namespace Fernhollow {

PoolsContainer::PoolsContainer(const std::string& name)
    : _root(SceneObject::Create("[" + name + "]", &Scenes::Current().Survivors())) {
    _root->SetActive(false);
}

void PoolsContainer::Dispose() {
    for (const auto& pool : _poolsByTemplate.Values()) pool->Dispose();
    for (const auto& poolRoot : _poolRoots) {
        if (poolRoot) poolRoot->Destroy();
    }
    if (_root) _root->Destroy();
}

// Once the root is gone, an instance given back late has no place to lie and is destroyed.
void PoolsContainer::Park(IPoolableBehaviour<>& instance, SceneObject* root) {
    if (root) {
        instance.sceneObject().SetParent(root, false);
    } else {
        instance.sceneObject().Destroy();
    }
    instance.OnFree();
}

SceneObject& PoolsContainer::AddPoolRoot(const std::string& templateName) {
    return *_poolRoots.emplace_back(SceneObject::Create("[pool: " + templateName + "]", _root));
}

}  // namespace Fernhollow
