#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/ComponentPool.h"
#include "Engine/Scene/SceneContext.h"

namespace Fernhollow {

class TutorialViewController;

/// Adds the interface scene's services and view pools to the main scene's container, where its services can reach them.
class UISceneInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;

private:
    friend Description<UISceneInstaller>;

    void BindPools(DiContainer& main);
    /// The holder of one class's free views, made on first use.
    SceneObject& GetPoolParent(const Type& pooled);

    template <class View>
    void BindComponentPool(DiContainer& main, SceneObject& original, int initialSize) {
        main.BindFactory<typename View::Pool>(PoolSource{original, GetPoolParent(TypeOf<View>()), initialSize});
    }

    Weak<SceneObject> _poolRoot;
    Weak<TutorialViewController> _tutorialViewController;
    Ref<SceneObject> _collectionCellViewTemplate;
    Ref<SceneObject> _boardCellViewTemplate;
    Ref<SceneObject> _mergeQuestViewTemplate;
    Ref<SceneObject> _mergeQuestRequireElement;
    Ref<SceneObject> _mergeQuestRewardElement;
    Ref<SceneObject> _rewardViewTemplate;
    Ref<SceneObject> _buildingQuestRequireElement;
    Ref<SceneObject> _mergeChainCellView;
    OrderedMap<const Type*, Weak<SceneObject>> _poolsParents;
};

}  // namespace Fernhollow
