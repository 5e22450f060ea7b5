#pragma once

#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow {

/// Holds a place in a row, and shows nothing.
class DefaultView final : public Component {
public:
    struct Pool final : ComponentPool<DefaultView, SceneObject&> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, DefaultView& view) override;
    };
};

}  // namespace Fernhollow
