#pragma once

#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// The picture of one reward, with its amount.
class RewardView final : public Component {
public:
    struct Pool final : ComponentPool<RewardView, SceneObject&, Sprite*, int, bool> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, Sprite* icon, int count, bool disableBack, RewardView& view) override;
        void OnDespawned(RewardView& view) override { view.SetIcon(nullptr); }
    };

    void SetIcon(Sprite* sprite);
    /// A count below 2 is not shown.
    void SetCount(int count);
    void DisableBack(bool disable);

private:
    friend Description<RewardView>;

    Weak<Image> _back;
    Weak<Image> _icon;
    Weak<Label> _count;
};

}  // namespace Fernhollow
