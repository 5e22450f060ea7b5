#pragma once

#include <functional>

#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow::Engine {
class Button;
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class Pet;

/// A pet's face on a button, marked with what the pet is ready for.
class PetStatusView final : public Component {
public:
    using Action = std::function<void()>;

    enum class Status { None, ReadyToEvolute, ReadyToGift };

    struct Pool final : ComponentPool<PetStatusView, SceneObject&, Pet&, Action> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, Pet& pet, Action onClick, PetStatusView& view) override;
        void OnDespawned(PetStatusView& view) override { view.OnDespawned(); }
    };

    void Reinitialize(const Pet& pet, Action onClick);
    void OnDespawned();
    /// `None` leaves the marks as they are.
    void SetIconStatus(Status status);

private:
    friend Description<PetStatusView>;

    void WhenWoken() override;

    Weak<Button> _button;
    Weak<Image> _avatar;
    Weak<SceneObject> _evolutionMark;
    Weak<SceneObject> _giftMark;
    Action _onClick;
};

}  // namespace Fernhollow
