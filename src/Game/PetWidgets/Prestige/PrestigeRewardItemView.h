#pragma once

#include <utility>
#include <vector>

#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class EntityModel;
class UIManager;

/// One item that prestige pays. A tap shows its chain.
class PrestigeRewardItemView final : public Component {
public:
    struct Pool final : ComponentPool<PrestigeRewardItemView, SceneObject&, EntityModel*, float> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& container, EntityModel* model, float chance,
                          PrestigeRewardItemView& view) override;
        /// Takes them all back, and empties the list.
        void DespawnAll(std::vector<Weak<PrestigeRewardItemView>>& views);
    };

    void Construct(UIManager& uiManager);

    /// The chance is from 0 to 1, and 0 is not shown.
    void SetModel(EntityModel* model, float chance);
    void ShowChainInfo();
    /// The item, and where its flight starts.
    std::pair<EntityModel*, SceneObject&> ItemWithTransform() const;

private:
    friend Description<PrestigeRewardItemView>;

    void WhenWoken() override;

    Weak<Image> _image;
    std::vector<Weak<Button>> _showChainInfoButtons;
    Weak<Label> _dropChance;
    Ref<EntityModel> _model;
    Weak<UIManager> _uiManager;
};

}  // namespace Fernhollow
