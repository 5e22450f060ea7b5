/*
 * Declares the view of a room together with the pool that reuses such views. The scroller asks for
 * cells with Lock and returns them with Free; a spawned view is given its parent and model, and a
 * despawned one is cleared.
 */
#pragma once

#include "Engine/Scene/ComponentPool.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerCellView.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class IGameStateController;
class MovablePet;
class PetHolder;
class RoomHolder;
class SlotViewModel;
class TweenAnimator;

/// A room on the pets screen, with its pet or with the sign that it stands empty.
class SlotView final : public RecycleScrollerCellView {
public:
    struct Pool final : ComponentPool<SlotView, SceneObject&, Object*>, IRecycleScrollerSnapCellPool {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, Object* model, SlotView& view) override;
        void OnDespawned(SlotView& view) override { view.Clear(); }
        IRecycleScrollerSnapCellView& Lock(SceneObject& parent, Object* model) override { return Spawn(parent, model); }
        // The scroller knows cells by their interface alone. A cell of another type makes this
        // cast throw std::bad_cast.
        void Free(IRecycleScrollerSnapCellView& cell) override { Despawn(dynamic_cast<SlotView&>(cell)); }
    };

    void Construct(IGameStateController& gameStateController);

    /// Anything but a `SlotViewModel` counts as none.
    void SetModel(Object* model) override;

private:
    friend Description<SlotView>;

    void WhenWoken() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { Clear(); }

    void UpdateContent();
    void Clear();

    // These parts are filled in by name through the description in the source file, and the weak
    // references do not keep them alive.
    Weak<PetHolder> _petHolder;
    Weak<RoomHolder> _roomHolder;
    /// Optional.
    Weak<MovablePet> _movablePet;
    Weak<SceneObject> _emptyRoom;
    Weak<Button> _emptyRoomButton;
    Weak<TweenAnimator> _emptyRoomAnimator;

    Weak<IGameStateController> _gameStateController;
    // Shared with the list of pages: the view lets go of it but does not dispose of it, since
    // SlotsViewModel does that.
    Ref<SlotViewModel> _model;
};

}  // namespace Fernhollow
