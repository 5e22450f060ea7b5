#pragma once

#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow {

/// A place in the prestige row that is still waiting for its reward.
class EmptyItemView final : public Component {
public:
    struct Pool final : ComponentPool<EmptyItemView, SceneObject&> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& container, EmptyItemView& view) override;
    };
};

}  // namespace Fernhollow
